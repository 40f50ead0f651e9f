/*
 * Runs the hub: it binds four entries and their sub-screens by eSubUI, keeps at most one
 * sub-screen current, and redraws what the entries show. Opening starts the slide, fills texts and
 * states, and hides the stage HUD. A tap goes through SetSubUI, which closes the current
 * sub-screen before enabling the next, and a sub-screen's own exit comes back through
 * OnSubUIClosed. Closing starts the slide out and gives the HUD back, but the object stays active
 * until LateUpdate sees the slide end. The per-entry arrays share one index, the eSubUI value, so
 * their order must follow that enum.
 */
#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/TreasureData.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/AnalyticsEnums.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/library/ULibraryRectUI.h"
#include "ui/screens/content/plunder/UPlunderRectUI.h"
#include "ui/screens/content/research/UResearchRectUI.h"
#include "ui/screens/content/treasure/UTreasureRectUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
using eSubUI = UExtensionContentsUI::eSubUI;

constexpr engine::Color kWhite{1, 1, 1, 1};

// End gives 4, one past the per-entry arrays, so a caller that may hold End has to check the range
// as GetSubUI does.
std::size_t At(eSubUI value)
{
    return static_cast<std::size_t>(value);
}

// Joins an entry's root and a path inside it: Research with "Block/Text" gives
// "Research/Block/Text". It indexes kEntries unchecked, so End must not be passed.
std::string Under(eSubUI value, const char* path)
{
    return fmt::format("{}/{}", UExtensionContentsUI::kEntries[At(value)], path);
}

// Maps by name rather than by cast, so the two enums may number their values differently. Library
// has no case of its own and takes the default.
eCastleContentsType Reported(eSubUI value)
{
    switch (value)
    {
    case eSubUI::Treasure:
        return eCastleContentsType::Treasure;
    case eSubUI::Plunder:
        return eCastleContentsType::Plunder;
    case eSubUI::Research:
        return eCastleContentsType::Research;
    default:
        return eCastleContentsType::Library;
    }
}
} // namespace

void UExtensionContentsUI::InitReference()
{
    engine::RectTransform* rect = transform().AsRectTransform();
    // The slide moves a rectangle, so a plain transform stops the binding here.
    if (rect == nullptr)
        throw std::runtime_error(
            fmt::format("screen '{}' is not laid out in a rectangle", gameObject().name()));
    _slide.Bind(*rect);
    _titleText = &Require<engine::ui::Label>(kTitle);
    _infoText = &Require<engine::ui::Label>(kInfo);
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UExtensionContentsUI::OnExit>(*this));

    // Builds the exit callback of one sub-screen. The value is captured by copy, which lets
    // OnSubUIClosed tell which of the four has closed.
    const auto closed = [this](eSubUI value)
    { return engine::Delegate<void()>([this, value] { OnSubUIClosed(value); }); };
    // Each screen is stored under its own enum value, so the order of these four statements
    // doesn't decide the slots.
    _subUIDic[At(eSubUI::Treasure)] =
        &Require<UTreasureRectUI>(kSubScreens[At(eSubUI::Treasure)]).Initialize(closed(eSubUI::Treasure));
    _subUIDic[At(eSubUI::Research)] =
        &Require<UResearchRectUI>(kSubScreens[At(eSubUI::Research)]).Initialize(closed(eSubUI::Research));
    _subUIDic[At(eSubUI::Library)] =
        &Require<ULibraryRectUI>(kSubScreens[At(eSubUI::Library)]).Initialize(closed(eSubUI::Library));
    _subUIDic[At(eSubUI::Plunder)] =
        &Require<UPlunderRectUI>(kSubScreens[At(eSubUI::Plunder)]).Initialize(closed(eSubUI::Plunder));

    // The cast relies on the entries being numbered 0 to 3 without gaps and on kEntries,
    // kEntryTitleKeys and kCoverKeys following the same order.
    for (std::size_t i = 0; i < kEntryCount; ++i)
    {
        const auto value = static_cast<eSubUI>(i);
        _entryButtons[i] = &Require<SwitchButton>(Under(value, kEntryButton));
        _rectTextDic[i] = &Require<engine::ui::Label>(Under(value, kEntryName));
        _titleTexts[i] = &Require<engine::ui::Label>(Under(value, kEntryTitle));
        _block[i] = &Child(Under(value, kEntryCover));
        _blockText[i] = &Require<engine::ui::Label>(Under(value, kEntryCoverText));
        _entryButtons[i]->onClick.Add([this, value] { OnEntryTapped(value); });
    }
    _researchAttentionObj = &Child(kResearchDot);
    _researchPointOwnedCountText = &Require<engine::ui::Label>(kResearchPoints);
    Require<engine::ui::Image>(kResearchPointsIcon)
        .SetSprite(ResultAssets::AssetIcon(eAssetType::ResearchingPoint));
    _voidnessOwnedCountText = &Require<engine::ui::Label>(kVoidness);
    _LevelUpCountText = &Require<engine::ui::Label>(kManaStones);
    _OwnedGoldAmountText = &Require<engine::ui::Label>(kGold);
    _OwnedSilverAmountText = &Require<engine::ui::Label>(kSilver);
    _OwnedBronzeAmountText = &Require<engine::ui::Label>(kBronze);

    engine::Transform& icons = Child(kTreasureIcons).transform();
    engine::Transform& lights = Child(kTreasureLights).transform();
    // Checked before the loop because GetChild is called for indexes 0 to 5 in both containers;
    // the icon and the light at one index belong to the same treasure slot.
    if (icons.childCount() != static_cast<int>(kTreasureSlots) ||
        lights.childCount() != static_cast<int>(kTreasureSlots))
        throw std::runtime_error(fmt::format("screen '{}': '{}' and '{}' need {} children each",
                                             gameObject().name(), kTreasureIcons, kTreasureLights,
                                             kTreasureSlots));
    for (std::size_t i = 0; i < kTreasureSlots; ++i)
    {
        _treausreIcons[i] =
            icons.GetChild(static_cast<int>(i)).gameObject().GetComponent<engine::ui::Image>();
        _treasureLights[i] = &lights.GetChild(static_cast<int>(i)).gameObject();
        if (_treausreIcons[i] == nullptr)
            throw std::runtime_error(
                fmt::format("screen '{}': treasure icon {} is not an image", gameObject().name(), i));
    }

    // These sit on the same objects as the library's and plunder's SwitchButton, so both
    // components are required on that child.
    _libraryEntry = &Require<UAttentionButton>(Under(eSubUI::Library, kEntryButton));
    _plunderEntry = &Require<UAttentionButton>(Under(eSubUI::Plunder, kEntryButton));
    _libraryEntry->Initialize();
    _plunderEntry->Initialize();
    // The attention signals go straight to the two buttons and not through this class, so the
    // redraw methods leave those dots alone. Without a UIManager they stay unconnected.
    if (UIManager::HasInstance())
    {
        using Handler = engine::Delegate<void(eAttentionType, bool)>;
        UIManager& ui = UIManager::Instance();
        _libraryDot = ui.OnAttention(UIManager::eAttentionEvent::BreakingTraining)
                          .Connect(Handler::Bind<&UAttentionButton::SetAttention>(*_libraryEntry));
        _plunderDot = ui.OnAttention(UIManager::eAttentionEvent::Plunder)
                          .Connect(Handler::Bind<&UAttentionButton::SetAttention>(*_plunderEntry));
    }
}

// Sets localized wording only; amounts and states that depend on the player are left to the Redraw
// methods.
void UExtensionContentsUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _infoText->SetText(LocalizingManager::GetLocalizing(kInfoKey));
    for (std::size_t i = 0; i < kEntryCount; ++i)
    {
        _rectTextDic[i]->SetText(LocalizingManager::GetLocalizing(kEnterKey));
        _titleTexts[i]->SetText(LocalizingManager::GetLocalizing(kEntryTitleKeys[i]));
        _blockText[i]->SetText(LocalizingManager::GetLocalizing(kCoverKeys[i]));
    }
}

// Everything is filled in before the object is activated, so the first visible frame already holds
// current values.
void UExtensionContentsUI::Enable()
{
    _slide.Start(true);
    Refresh();
    RedrawAll();
    HideStageHud();
    gameObject().SetActive(true);
}

// Doesn't deactivate the object, since it has to stay active for LateUpdate to play the slide out.
void UExtensionContentsUI::Disable()
{
    _slide.Start(false);
    CloseSubUI();
    RestoreStageHud();
}

// Hides at once, for when no slide is to be seen; the slide itself is not started.
void UExtensionContentsUI::DisableWithoutAnimation()
{
    CloseSubUI();
    RestoreStageHud();
    gameObject().SetActive(false);
}

void UExtensionContentsUI::AnimationStart(bool isOpen)
{
    _slide.Start(isOpen);
}

void UExtensionContentsUI::LateUpdate()
{
    // Step returns true when the hub should be switched off, which ends what Disable began.
    if (_slide.Step(engine::Time::deltaTime()))
        gameObject().SetActive(false);
}

void UExtensionContentsUI::HideStageHud()
{
    const GameUI* root = UIManager::HasInstance() ? UIManager::Instance().GameUIRoot() : nullptr;
    UBaseSubUI* stage = root ? root->Screen(GameUI::Row::Stage) : nullptr;
    // A HUD that is already hidden isn't recorded, so RestoreStageHud won't show one that
    // something else had hidden. A second Enable also ends here and keeps the pointer from the
    // first.
    if (!stage || !stage->gameObject().activeSelf())
        return;
    _hiddenStageHud = &stage->gameObject();
    _hiddenStageHud->SetActive(false);
}

void UExtensionContentsUI::RestoreStageHud()
{
    if (_hiddenStageHud)
        _hiddenStageHud->SetActive(true);
    // Forgetting the object makes a repeated restore harmless, for example when
    // DisableWithoutAnimation follows Disable.
    _hiddenStageHud = nullptr;
}

UBaseSubUI* UExtensionContentsUI::GetSubUI(eSubUI value) const
{
    // End becomes 4 and a negative value becomes a huge unsigned number, so both fail the range
    // check and give null.
    const std::size_t i = At(value);
    return i < _subUIDic.size() ? _subUIDic[i] : nullptr;
}

void UExtensionContentsUI::SetSubUI(eSubUI value)
{
    UBaseSubUI* next = GetSubUI(value);
    // Tested before anything closes, so a request that can't be met leaves the open screen as it
    // is.
    if (!next || value == _currentSubUI)
        return;
    CloseSubUI();
    UISound::Play(UISound::Open);
    // Must come after CloseSubUI, which resets the current value to End.
    _currentSubUI = value;
    next->Enable();
}

void UExtensionContentsUI::OnEntryTapped(eSubUI value)
{
    SetSubUI(value);
    // Reported also when that screen was open already.
    if (ContentSupport::HasPlayer())
        Player::SnapshotDataProperty().Analytics().EnteredCastle(Reported(value));
}

// With End as the current value GetSubUI returns null, so calling this with nothing open changes
// nothing.
void UExtensionContentsUI::CloseSubUI()
{
    if (UBaseSubUI* open = GetSubUI(_currentSubUI))
        open->Disable();
    _currentSubUI = eSubUI::End;
}

void UExtensionContentsUI::OnSubUIClosed(eSubUI closed)
{
    UISound::Play(UISound::Close);
    // Without this reset SetSubUI would take the closed screen for the open one and ignore the
    // next tap on its entry.
    _currentSubUI = eSubUI::End;
    switch (closed)
    {
    case eSubUI::Treasure:
        RedrawTreasureState();
        break;
    case eSubUI::Research:
    case eSubUI::Library:
        RedrawTexts();
        break;
    default:
        break;
    }
    // Redrawn whichever screen closed, while the treasure slots and amounts follow only the
    // screens named above.
    RedrawResearchAttentionState();
}

void UExtensionContentsUI::OnExit()
{
    ContentSupport::CloseMainPanel();
}

void UExtensionContentsUI::RedrawAll()
{
    RedrawButtons();
    RedrawTreasureState();
    RedrawResearchAttentionState();
    RedrawTexts();
}

// Reads the lock state from the button's interactable flag and never sets it. A locked entry gets
// its off image, its label in the button's disabled colour, and its cover.
void UExtensionContentsUI::RedrawButtons()
{
    for (std::size_t i = 0; i < kEntryCount; ++i)
    {
        SwitchButton& entry = *_entryButtons[i];
        const bool open = entry.interactable();
        entry.SetImage(open);
        _rectTextDic[i]->SetColor(open ? kWhite : entry.colors().disabledColor);
        _block[i]->SetActive(!open);
    }
}

// Shows either the icon or the light in each slot. The light stands for an id of 0, an id without
// a row, a missing table or no player; the sprite is replaced only when there is a row.
void UExtensionContentsUI::RedrawTreasureState()
{
    const bool hasPlayer = ContentSupport::HasPlayer();
    const TreasureTable* table = DataManager::Find<TreasureTable>();
    for (std::size_t i = 0; i < kTreasureSlots; ++i)
    {
        const std::int64_t equipped = hasPlayer ? Player::Data().SelectTreasureArray()[i] : 0;
        const Data::TreasureData* row = equipped != 0 && table ? table->Item(equipped) : nullptr;
        if (row)
            _treausreIcons[i]->SetSprite(ResultAssets::Sprite(row->IconPath));
        _treausreIcons[i]->gameObject().SetActive(row != nullptr);
        _treasureLights[i]->SetActive(row == nullptr);
    }
}

void UExtensionContentsUI::RedrawResearchAttentionState()
{
    bool finished = false;
    if (ContentSupport::HasPlayer())
    {
        const PlayerResearch& research = Player::SnapshotDataProperty().Research();
        // Exactly 0 seconds left counts as finished. This is worked out when the hub opens or a
        // sub-screen closes, not every frame.
        finished = research.IsResearching() && research.GetRemainedSeconds() <= 0.0;
    }
    _researchAttentionObj->SetActive(finished);
}

void UExtensionContentsUI::RedrawTexts()
{
    const bool hasPlayer = ContentSupport::HasPlayer();
    const auto count = [](std::int64_t n) { return ResultAssets::Times(n); };
    // Without a player the labels keep whatever text they had.
    if (!hasPlayer)
        return;
    const SnapshotData& data = Player::Data();
    _voidnessOwnedCountText->SetText(count(data.VoidnessCount()));
    _LevelUpCountText->SetText(count(data.LibraryManaStoneCount()));
    _researchPointOwnedCountText->SetText(count(data.ResearchPoint()));
    _OwnedGoldAmountText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureGold()));
    _OwnedSilverAmountText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureSilver()));
    _OwnedBronzeAmountText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureBronze()));
}
