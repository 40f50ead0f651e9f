/*
 * Draws a tree of researches and a description of the selected one, and starts it when its button
 * is pressed. InitReference gathers the nodes and gives them 1-based indexes; those indexes link a
 * click, the selection, the player's levels and the table row. Clicks and refreshes end in
 * RedrawDescriptionRect, which picks the maximum, locked or available layout and opens the
 * running-research panel when one is needed. A start goes through PlayerResearch and then Redraw,
 * so the screen is rebuilt from player data instead of being patched. The panel reports a
 * completion through a callback, which redraws again and hides the clock.
 */
#include "ui/screens/content/research/UResearchRectUI.h"

#include "data/LocalizingManager.h"
#include "data/ResearchData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/research/UResearchElementUI.h"
#include "ui/screens/content/research/UResearchingFiedlUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// Where the clock stands from the running node.
constexpr engine::Vector2 kClockOffset{-70.0f, 50.0f};
// The level field's looks.
constexpr int kEmptyField = 0;
constexpr int kFilledField = 1;

// Returns a reference so that callers can chain on it without a null check; an object without a
// RectTransform throws with its name, so a wrong layout shows at once.
engine::RectTransform& RectOf(engine::GameObject& go)
{
    engine::RectTransform* rect = go.transform().AsRectTransform();
    if (rect == nullptr)
        throw std::runtime_error(fmt::format("'{}' is not laid out in a rectangle", go.name()));
    return *rect;
}

std::string Seconds(double seconds)
{
    const auto whole = static_cast<std::int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, (whole / 60) % 60, whole % 60);
}
} // namespace

UResearchRectUI& UResearchRectUI::Initialize(engine::Delegate<void()> closeHandler)
{
    _closeHandler = std::move(closeHandler);
    UBaseSubUI::Initialize();
    return *this;
}

// Must run once per screen: a second run would append the same nodes to _researchElementUIs again
// and add a second listener to each button.
void UResearchRectUI::InitReference()
{
    engine::Transform& content = Child(kContent).transform();
    // The order of the children under the content decides the research indexes, so moving a node
    // in the layout changes which research it stands for. Children without a UResearchElementUI
    // are skipped and take no index.
    for (int i = 0; i < content.childCount(); ++i)
        if (auto* node = content.GetChild(i).gameObject().GetComponent<UResearchElementUI>())
            _researchElementUIs.push_back(node);
    for (std::size_t k = 0; k < _researchElementUIs.size(); ++k)
    {
        // Indexes start at 1 while the vector starts at 0: the first node found is research 1.
        // Element() undoes this shift.
        const auto index = static_cast<std::int64_t>(k + 1);
        _researchElementUIs[k]->Initialize(index);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        _researchElementUIs[k]->Button().onClick.Add([this, index] { RedrawDescriptionRect(index); });
    }
    _elementSelectedBG = &RectOf(Child(kSelected));
    _researchingClockImg = &RectOf(Child(kClock));
    _titleText = &Require<engine::ui::Label>(kTitle);
    _guieText = &Require<engine::ui::Label>(kGuide);
    _ownedAssetAmountText = &Require<engine::ui::Label>(kOwnedPoints);
    _ownedGemAmountText = &Require<engine::ui::Label>(kOwnedGems);
    // The owned amount and the price on the start button are in the same asset, so both icons get
    // one sprite.
    for (const char* icon : {kOwnedPointsIcon, kReinforceIcon})
        Require<engine::ui::Image>(icon).SetSprite(ResultAssets::AssetIcon(eAssetType::ResearchingPoint));
    _selectedElementNameText = &Require<engine::ui::Label>(kName);
    _selectedElementTimeRect = &Child(kTimeRect);
    _selectedElementResearchTimeText = &Require<engine::ui::Label>(kTime);
    _selectedElementIcon = &Require<engine::ui::Image>(kCopyIcon);
    _selectedElementSwitchImage = &Require<SwitchImage>(kCopyField);
    _selectedElementFillImage = &Require<engine::ui::Image>(kCopyFill);
    _selectedElementLevelText = &Require<engine::ui::Label>(kCopyLevel);
    _beforeLevelup_InfoRect = &Child(kBefore);
    _afterLevelup_InfoRect = &Child(kAfter);
    _maxLevelup_InfoRect = &Child(kMax);
    _beforeLevelUpTitleText = &Require<engine::ui::Label>(std::string(kBefore) + "/Txt_Title");
    _beforeLevelUpInfoText = &Require<engine::ui::Label>(std::string(kBefore) + "/Txt_Info");
    _afterLevelUpTitleText = &Require<engine::ui::Label>(std::string(kAfter) + "/Txt_Title");
    _afterLevelUpInfoText = &Require<engine::ui::Label>(std::string(kAfter) + "/Txt_Info");
    _maxLevelUpInfoText = &Require<engine::ui::Label>(std::string(kMax) + "/Txt_Info");
    // The button and its switchable background are two components of the same object, hence the
    // same path twice.
    _reinforceButton = &Require<engine::ui::Button>(kReinforce);
    _reinforceButtonImage = &Require<SwitchImage>(kReinforce);
    _reinforceText = &Require<engine::ui::Label>(kReinforceText);
    _reinforceCostText = &Require<engine::ui::Label>(kReinforceCost);
    _nonRaycastButton = &Child(kNonRaycast);
    _nonRaycastButtonImage = &Require<SwitchImage>(kNonRaycast);
    _nonRaycastButtonText = &Require<engine::ui::Label>(kNonRaycastText);
    _reinforceButton->onClick.Add(engine::Delegate<void()>::Bind<&UResearchRectUI::ReinforceElement>(*this));
    _researchingFieldUI = &Require<UResearchingFiedlUI>(kResearching);
    _researchingFieldUI->Initialize();
    // The panel calls this while it is still active; OnResearchCompleted relies on that.
    _researchingFieldUI->OnCompletedCallback =
        engine::Delegate<void()>::Bind<&UResearchRectUI::OnResearchCompleted>(*this);
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UResearchRectUI::OnExit>(*this));
    // The highlight stays hidden until RedrawDescriptionRect has put it over a node.
    _elementSelectedBG->gameObject().SetActive(false);
}

// Sets only the texts that don't depend on the selection; the rest is written by Redraw. The panel
// is refreshed only while it shows, since its Enable redraws it anyway.
void UResearchRectUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _reinforceText->SetText(LocalizingManager::GetLocalizing(kStartKey));
    _guieText->SetText(LocalizingManager::GetLocalizing(kGuideKey));
    _beforeLevelUpTitleText->SetText(LocalizingManager::GetLocalizing(kBeforeKey));
    _afterLevelUpTitleText->SetText(LocalizingManager::GetLocalizing(kAfterKey));
    if (_researchingFieldUI->IsActive())
        _researchingFieldUI->Refresh();
}

// Texts and values are filled in before the object is activated, so the screen appears with
// current content.
void UResearchRectUI::Enable()
{
    Refresh();
    Redraw();
    gameObject().SetActive(true);
}

void UResearchRectUI::Disable()
{
    gameObject().SetActive(false);
}

// The screen is hidden before the handler runs, so the handler finds it already closed. An empty
// handler is allowed.
void UResearchRectUI::OnExit()
{
    Disable();
    if (_closeHandler)
        _closeHandler();
}

// Without a player both amounts read 0. The nodes are redrawn before the description, which reads
// the selected node's state. Passing the current index keeps the selection and plays no select
// sound.
void UResearchRectUI::Redraw()
{
    const bool hasPlayer = ContentSupport::HasPlayer();
    _ownedAssetAmountText->SetText(std::to_string(hasPlayer ? Player::Data().ResearchPoint() : 0));
    _ownedGemAmountText->SetText(std::to_string(hasPlayer ? Player::Data().Gem() : 0));
    for (UResearchElementUI* node : _researchElementUIs)
        node->Redraw();
    RedrawDescriptionRect(currentselectedDataIndex);
}

// Turns a 1-based index into a node: 1 gives slot 0, and the vector's size gives the last slot.
// Anything outside that range, 0 included, gives null, which callers use as the test for "no such
// research".
UResearchElementUI* UResearchRectUI::Element(std::int64_t index) const
{
    if (index < 1 || index > static_cast<std::int64_t>(_researchElementUIs.size()))
        return nullptr;
    return _researchElementUIs[static_cast<std::size_t>(index - 1)];
}

std::string UResearchRectUI::InfoText(std::int32_t key, const std::string& value)
{
    return ContentSupport::ReplaceFirstParameter(LocalizingManager::GetLocalizing(key), value);
}

// An unknown index returns before anything changes, so the previous selection and its description
// stay.
void UResearchRectUI::RedrawDescriptionRect(std::int64_t index)
{
    UResearchElementUI* node = Element(index);
    if (node == nullptr)
        return;
    // The sound marks a change of selection only. The old index is still needed for this test, so
    // the assignment has to come after it.
    if (index != currentselectedDataIndex)
        UISound::Play(kSelectSound);
    currentselectedDataIndex = index;
    const Data::ResearchData& row = node->Data();
    _selectedElementNameText->SetText(LocalizingManager::GetLocalizing(row.NameKey));
    const std::int64_t maxLevel = row.MaxLevel;
    // Holds the row by reference and is used only inside this method, so it can't outlive the row.
    const auto value = [&row](std::int64_t level)
    { return ResultAssets::FillValue("{0}", row.GetStatusValue(level)); };
    // The maximum is tested first, so a finished research keeps this layout even if its
    // requirement flag were set. The start button gives way to a plain plate, and only the value
    // at the highest level is shown, with a full bar and no time.
    if (node->IsMaxLevel)
    {
        _reinforceButton->gameObject().SetActive(false);
        _nonRaycastButton->SetActive(true);
        _nonRaycastButtonImage->SwitchSpriteWithoutCondition(OrangeButtonIndex);
        _nonRaycastButtonText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
        _beforeLevelup_InfoRect->SetActive(false);
        _afterLevelup_InfoRect->SetActive(false);
        _maxLevelup_InfoRect->SetActive(true);
        _maxLevelUpInfoText->SetText(InfoText(row.InfoKey, value(maxLevel)));
        _selectedElementTimeRect->SetActive(false);
        _selectedElementSwitchImage->SwitchSpriteWithoutCondition(kFilledField);
        _selectedElementFillImage->SetFillAmount(1.0f);
        // The repeated {0} prints one argument twice: a maximum of 5 reads "5/5".
        _selectedElementLevelText->SetText(fmt::format("{0}/{0}", maxLevel));
        _selectedElementIcon->SetSprite(ResultAssets::Sprite(row.IconPath));
    }
    else if (node->IsRequiredToResearchPreviouses)
    {
        // A locked research can't be started: the plate replaces the button, and the price and
        // time aren't shown.
        _reinforceButton->gameObject().SetActive(false);
        _nonRaycastButton->SetActive(true);
        _nonRaycastButtonImage->SwitchSpriteWithoutCondition(GreyButtonIndex);
        _nonRaycastButtonText->SetText(LocalizingManager::GetLocalizing(kLockedKey));
        _beforeLevelup_InfoRect->SetActive(true);
        _afterLevelup_InfoRect->SetActive(false);
        _maxLevelup_InfoRect->SetActive(false);
        // Previews the bonus of level 1, as there is no reached level to compare with.
        _beforeLevelUpInfoText->SetText(InfoText(row.InfoKey, value(1)));
        _selectedElementTimeRect->SetActive(false);
        _selectedElementSwitchImage->SwitchSpriteWithoutCondition(kEmptyField);
        _selectedElementFillImage->SetFillAmount(0.0f);
        _selectedElementLevelText->SetText("0/0");
        _selectedElementIcon->SetSprite(ResultAssets::Sprite(row.DisabledIconpath));
    }
    else
    {
        const PlayerResearch& research = Player::SnapshotDataProperty().Research();
        // The level a start would lead to; the reached level is next - 1. With next = 3 and a
        // maximum of 5, the panel compares the values of levels 2 and 3, prices level 3, and reads
        // "2/5" with the bar at 0.4.
        const std::int64_t next = research.GetNextLevel(index);
        const bool affordable = research.IsValidResearchPoint(index);
        _reinforceButton->gameObject().SetActive(true);
        _nonRaycastButton->SetActive(false);
        // An unaffordable research only turns the button grey and the price red. The button stays
        // pressable, so ReinforceElement can show the notice about missing points.
        _reinforceButtonImage->SwitchSpriteWithoutCondition(affordable ? GreenButtonIndex : GreyButtonIndex);
        _reinforceCostText->SetText(std::to_string(row.GetRequiredPoint(next)));
        _reinforceCostText->SetColor(affordable ? kWhite : kRed);
        _beforeLevelup_InfoRect->SetActive(true);
        _afterLevelup_InfoRect->SetActive(true);
        _maxLevelup_InfoRect->SetActive(false);
        // At next = 1 nothing has been researched, so a literal "0" is shown and the row isn't
        // asked for a level 0.
        _beforeLevelUpInfoText->SetText(
            InfoText(row.InfoKey, next == 1 ? std::string("0") : value(next - 1)));
        _afterLevelUpInfoText->SetText(InfoText(
            row.InfoKey, fmt::format("<color={}>{}</color>", HexColor_for_ExtraStatString, value(next))));
        _selectedElementTimeRect->SetActive(true);
        _selectedElementResearchTimeText->SetText(Seconds(row.GetResearchGauge(next)));
        _selectedElementSwitchImage->SwitchSpriteWithoutCondition(kFilledField);
        // Both sides are cast before dividing; an integer division would leave the bar at 0 for
        // each level below the maximum.
        _selectedElementFillImage->SetFillAmount(static_cast<float>(next - 1) / static_cast<float>(maxLevel));
        _selectedElementLevelText->SetText(fmt::format("{}/{}", next - 1, maxLevel));
        _selectedElementIcon->SetSprite(ResultAssets::Sprite(row.IconPath));
    }
    // Opens the panel on whichever redraw first finds a research running, be it after a start or
    // when the screen opens. While the panel is active this is skipped, so selecting other nodes
    // doesn't move the clock.
    if (ContentSupport::HasPlayer() && !_researchingFieldUI->IsActive())
        if (UResearchElementUI* running = Element(Player::Data().ResearchingIndex()))
        {
            _researchingFieldUI->Enable();
            // The clock and the nodes are children of the same content, so a node's anchored
            // position can be used for the clock with just the offset added. A node at (200, -100)
            // puts it at (130, -50).
            _researchingClockImg->SetAnchoredPosition(RectOf(running->gameObject()).anchoredPosition() +
                                                      kClockOffset);
            _researchingClockImg->gameObject().SetActive(true);
        }
    _elementSelectedBG->SetAnchoredPosition(RectOf(node->gameObject()).anchoredPosition());
    _elementSelectedBG->gameObject().SetActive(true);
}

// Acts on the selected research, not on one passed in. Points are checked before the start so that
// a lack of them gets its own notice; other refusals by StartResearch give only the sound.
void UResearchRectUI::ReinforceElement()
{
    const std::int64_t index = currentselectedDataIndex;
    UResearchElementUI* node = Element(index);
    if (node == nullptr || !ContentSupport::HasPlayer())
        return;
    PlayerResearch& research = Player::SnapshotDataProperty().Research();
    if (!research.IsValidResearchPoint(index))
    {
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::ResearchingPoint);
        UISound::Play(kRefusedSound);
        return;
    }
    // Refused while another research runs: a second start would take the points and lose the first.
    if (!research.StartResearch(index))
    {
        UISound::Play(kRefusedSound);
        return;
    }
    UISound::Play(UISound::Open);
    // Shows the points left after payment and, through RedrawDescriptionRect, opens the running
    // panel and places the clock.
    Redraw();
}

// Runs before the panel disables itself, so the Redraw here finds it active and leaves the opening
// step out. The clock is hidden afterwards, and the next start places it anew.
void UResearchRectUI::OnResearchCompleted()
{
    Redraw();
    _researchingClockImg->gameObject().SetActive(false);
}
