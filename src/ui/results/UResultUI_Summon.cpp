/*
 * Shows drawn items as tiles, reveals their grades one after another and lets the player draw
 * again from the same screen. Enable with arguments stores the callback, type and results, fills
 * the tiles as Common and updates gems and buttons; the reveal starts from
 * OnFinishiStartAnimation, or at once when the panel was already open. OnClickSummon draws,
 * commits and hands the new results to the overlay together with the same callback. Disable runs
 * the callback and may open a package offer, limited by fields, saved flags and past purchases.
 */
#include "ui/results/UResultUI_Summon.h"

#include "data/DrawSummonTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "player/GemSummon.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/GradeSprite.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/results/UResultUI.h"

#include <string>

namespace
{
constexpr std::int32_t kSummonSound = 20021;
constexpr std::int32_t kTitleKey = 109;
constexpr std::int32_t kSmallKey = 102;
constexpr std::int32_t kLargeKey = 103;
constexpr std::int32_t kExitKey = 110;
constexpr float kCommitDelay = 1.5f;
// Compared with "greater than", so the first level that brings an offer is 6.
constexpr std::int64_t kOfferLevel = 5;
constexpr const char* kTile = "UI/ResultUI/GradeSprite";
constexpr const char* kSkillPackage = "3mythsskillspackage_01";
constexpr const char* kThreeKindsPackage = "3mythspackage_01";
// These exact strings are the keys of the saved flags; with a changed string the old flag would
// not be found and the offer could open once more.
constexpr const char* kSkillKey = "스킬레벨";
constexpr const char* kPartnerKey = "동료레벨";
constexpr const char* kEquipmentKey = "장비레벨";

std::int64_t SummonLevel(std::int64_t exp)
{
    const auto* table = DataManager::Find<DrawSummonTable>();
    // Without the table the level is 0, which is below the offer level, so no offer opens.
    return table ? table->GetLevel(exp) : 0;
}

bool Taken(const SnapshotData& data, const char* product)
{
    return data.PurchasingState().contains(product);
}

void OpenScreen(GameUI::Row row)
{
    // With no UI root or no such screen the call does nothing; Popup has already set its flags by
    // then or sets them regardless.
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return;
    if (UBaseSubUI* screen = UIManager::Instance().GameUIRoot()->Screen(row))
        screen->Enable();
}
} // namespace

void UResultUI_Summon::InitReference()
{
    _buttonLayer = &Child("ButtonLayer");
    _resultTitle = &Require<engine::ui::Label>("Text_Title");
    _grid.Bind(transform(), kTile, true);
    _summonSmallBtn = &Require<SwitchButton>("ButtonLayer/Btn_SummonSmall");
    _summonSmallBtn->onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Summon::OnClickSmall>(*this));
    _summonSmallText = Child("ButtonLayer/Btn_SummonSmall").GetComponentInChildren<engine::ui::Label>(true);
    _smallRequireAmountText =
        Child("ButtonLayer/Btn_SummonSmall/Img_OwnRect").GetComponentInChildren<engine::ui::Label>(true);
    _summonLargeBtn = &Require<SwitchButton>("ButtonLayer/Btn_SummonLarge");
    _summonLargeBtn->onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Summon::OnClickLarge>(*this));
    _summonLargeText = Child("ButtonLayer/Btn_SummonLarge").GetComponentInChildren<engine::ui::Label>(true);
    _largeRequireAmountText =
        Child("ButtonLayer/Btn_SummonLarge/Img_OwnRect").GetComponentInChildren<engine::ui::Label>(true);
    Require<engine::ui::Button>("ButtonLayer/Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Summon::Disable>(*this));
    _succesText = Child("ButtonLayer/Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
    // OnRefresh and Redraw use these labels unchecked. The gem label found further down is
    // optional and tested in Redraw instead.
    if (!_summonSmallText || !_summonLargeText || !_smallRequireAmountText || !_largeRequireAmountText ||
        !_succesText)
        throw std::runtime_error("screen 'SummonResult': a button lacks its text");
    // The costs are constants and need no translation, so they are written once here and not in
    // OnRefresh.
    _smallRequireAmountText->SetText(std::to_string(kSmallCost));
    _largeRequireAmountText->SetText(std::to_string(kLargeCost));
    _animator = BindAnimator();
    _gemText = Child("Gem").GetComponentInChildren<engine::ui::Label>(true);
}

void UResultUI_Summon::Enable(std::function<void()> redrawAction, eSummonType type,
                              const std::vector<SummonResultStruct>& resultIndexArray, bool useSummonButton)
{
    UISound::Play(kSummonSound);
    RedrawAction = std::move(redrawAction);
    _type = type;
    _summonSmallBtn->gameObject().SetActive(useSummonButton);
    _summonLargeBtn->gameObject().SetActive(useSummonButton);
    // A result that replaces the one on screen skips the opening and restarts the reveal.
    const bool restart = gameObject().activeSelf();
    // The old reveal indexes _resultIndexArray up to _resultCount, so it has to end before both
    // are replaced.
    if (restart)
        StopAllCoroutines();
    // Activates the object, so the restart test has to come before it.
    Enable();
    _resultIndexArray = resultIndexArray;
    _resultCount = static_cast<int>(_resultIndexArray.size());
    _grid.Fill(_resultIndexArray.size(), true,
               [this](GradeSprite& tile, std::size_t i)
               {
                   const SummonResultStruct& item = _resultIndexArray[i];
                   tile.Enable(GradeTileGrid::Lookup(item.Type, item.Index).icon);
                   tile.SetGrade(eGradeType::Common);
               });
    Redraw();
    if (restart)
        StartCoroutine(IEDrawInventory(), "summon reveal");
}

void UResultUI_Summon::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void UResultUI_Summon::Disable()
{
    StopAllCoroutines();
    // Closing a closed panel (a later switch to another panel) runs nothing again.
    if (gameObject().activeSelf())
    {
        // The callback runs before Popup, so the offer opens after the caller has redrawn. Both
        // depend on the panel still being active, hence the deactivation at the very end.
        if (RedrawAction)
            RedrawAction();
        Popup();
    }
    HideOverlay();
    gameObject().SetActive(false);
}

void UResultUI_Summon::OnFinishiStartAnimation()
{
    StartCoroutine(IEDrawInventory(), "summon reveal");
}

void UResultUI_Summon::PlayParticles()
{
    // Inactive tiles are passed over, and the grade is taken from the tile itself, not from the
    // results.
    for (std::size_t i = 0; i < _grid.TileCount(); ++i)
        if (_grid.Tile(i).gameObject().activeSelf() && _grid.Tile(i).Grade() > eGradeType::Rare)
            _grid.Tile(i).PlayParticle();
}

engine::Routine UResultUI_Summon::IEDrawInventory()
{
    co_await engine::WaitForSecondsRealtime{0.1};
    // The pause shrinks from slot to slot down to 2 frames: five slots wait 4, 3, 2, 2 and 2
    // frames, 13 in all, besides any awaited animation.
    int frameGap = 4;
    for (int slot = 0; slot < _resultCount; ++slot)
    {
        // A copy, so the item does not depend on the vector's storage while the coroutine is
        // suspended.
        const SummonResultStruct item = _resultIndexArray[static_cast<std::size_t>(slot)];
        const eGradeType grade = GradeTileGrid::Lookup(item.Type, item.Index).grade;
        GradeSprite& tile = _grid.Tile(static_cast<std::size_t>(slot));
        const bool highRank = IsSlotToHighlight(grade, item.IsNew);
        // Three paces: a new item above Rare holds up the row for its own time; otherwise anything
        // below Legendary runs alongside the next slots; what remains, Legendary or higher and
        // already owned, holds up the row again. So a new Epic is awaited, while an owned Epic is
        // not.
        if (IsNewItem_GreaterThan_Or_EqualTo_Epic(item, grade))
            co_await GradeTileGrid::IEShow_DrawingItemSlots(
                tile, grade, New_GreaterThanOrEqualTo_Epic_Slot_AnimationTime, highRank);
        else if (grade < eGradeType::Legendary)
            StartCoroutine(
                GradeTileGrid::IEShow_DrawingItemSlots(tile, grade, Normal_Slot_AnimationTime, highRank),
                "summon tile");
        else
            co_await GradeTileGrid::IEShow_DrawingItemSlots(tile, grade, GreaterThan_Epic_Slot_AnimationTime,
                                                            highRank);
        co_await engine::WaitForFrames{frameGap};
        if (frameGap > 2)
            --frameGap;
    }
    if (_animator)
        _animator->SetTrigger("ChangeTrigger");
}

void UResultUI_Summon::OnClickSummon(std::int64_t requireGem, int summonCount)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // An empty result ends the click here, before anything is committed, recalculated or shown.
    const auto results = GemSummon::Draw(owner, _type, requireGem, summonCount);
    if (!results)
        return;
    // The network link may be null; the draw is then shown without a commit.
    if (NetworkLink* network = owner.Context().Network)
        network->CommitPlayerData(kCommitDelay);
    Player::UpdateCombatPower();
    if (UResultUI* overlay = Overlay())
        overlay->ViewSummonResult(RedrawAction, _type, *results, true);
    // Run right away as well, so the caller's view follows the new draw without waiting for this
    // panel to close.
    if (RedrawAction)
        RedrawAction();
}

void UResultUI_Summon::Redraw()
{
    // Read afresh on each call, as a draw may have changed it. Owning exactly the cost is enough.
    const std::int64_t gem = Player::Data().Gem();
    if (_gemText)
        _gemText->SetText(std::to_string(gem));
    RedrawButton(*_summonSmallBtn, *_smallRequireAmountText, gem >= kSmallCost);
    RedrawButton(*_summonLargeBtn, *_largeRequireAmountText, gem >= kLargeCost);
}

void UResultUI_Summon::RedrawButton(SwitchButton& button, engine::ui::Label& cost, bool enough)
{
    // Image, cost colour and clickability follow the same test, so a button that looks
    // unaffordable cannot be pressed.
    button.SetImage(enough);
    cost.SetColor(enough ? engine::Color::white() : engine::Color{1, 0, 0, 1});
    button.SetInteractable(enough);
}

void UResultUI_Summon::Popup()
{
    const SnapshotData& data = Player::Data();
    // The offer needs a level above 5, no purchase of the package and neither mark set. The field
    // blocks repeats within this object's life, the saved flag also after a restart.
    if (SummonLevel(data.SkillDrawEXP()) > kOfferLevel && !_skilLevel && !Taken(data, kSkillPackage) &&
        !engine::PlayerPrefs::HasKey(kSkillKey))
    {
        engine::PlayerPrefs::SetFlag(kSkillKey);
        OpenScreen(GameUI::Row::SkillPackagePopupUI);
        _skilLevel = true;
    }
    // Partner and equipment levels lead to the same offer: when both pass on one close, both are
    // marked but the offer opens once.
    bool threeKinds = false;
    // Each kind has its own marks. If partners reach level 6 at one close and equipment at a later
    // one, the shared offer opens at both, unless the package was bought in between.
    if (SummonLevel(data.PartnerDrawEXP()) > kOfferLevel && !_partnerlevel &&
        !Taken(data, kThreeKindsPackage) && !engine::PlayerPrefs::HasKey(kPartnerKey))
    {
        engine::PlayerPrefs::SetFlag(kPartnerKey);
        threeKinds = true;
        _partnerlevel = true;
    }
    if (SummonLevel(data.EquipmentDrawEXP()) > kOfferLevel && !_equipmentlevel &&
        !Taken(data, kThreeKindsPackage) && !engine::PlayerPrefs::HasKey(kEquipmentKey))
    {
        engine::PlayerPrefs::SetFlag(kEquipmentKey);
        threeKinds = true;
        _equipmentlevel = true;
    }
    if (threeKinds)
        OpenScreen(GameUI::Row::U3typesPopupUI);
}

bool UResultUI_Summon::IsNewItem_GreaterThan_Or_EqualTo_Epic(const SummonResultStruct& result,
                                                             eGradeType grade)
{
    // Relies on the grades being declared in rising order, as do the other comparisons here.
    return grade > eGradeType::Rare && result.IsNew;
}

bool UResultUI_Summon::IsSlotToHighlight(eGradeType grade, bool isNew)
{
    // Epic is highlighted only when new, higher grades whether new or owned; a new Rare item is
    // not.
    return (isNew && grade == eGradeType::Epic) || grade > eGradeType::Epic;
}

bool UResultUI_Summon::IsGreaterThanEpic(eGradeType grade)
{
    return grade > eGradeType::Epic;
}

void UResultUI_Summon::OnRefresh()
{
    _resultTitle->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    // Fits the title's width to the translated text and keeps its height, so the text has to be
    // set first.
    _resultTitle->rectTransform().SetSizeDelta(
        {_resultTitle->preferredWidth(), _resultTitle->rectTransform().sizeDelta().y});
    _summonSmallText->SetText(LocalizingManager::GetLocalizing(kSmallKey));
    _summonLargeText->SetText(LocalizingManager::GetLocalizing(kLargeKey));
    _succesText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
