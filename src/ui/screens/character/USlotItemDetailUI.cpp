/*
 * Draws one item of a slot-and-inventory screen and passes the equip and level-up taps on to the
 * screen's model. SetIndex is the single way in for drawing: it stores the item's index, reads its
 * table row and owned state from the model, then fills the buttons, the progress bar and the texts
 * through SetVariableText and SetText. The taps change the model and then call back so the parent
 * screen redraws too. Initialize must run before anything that uses Model(). The kinds add their
 * own parts through BindKind, RefreshKind, DrawKindValues and DrawKindTexts.
 */
#include "ui/screens/character/USlotItemDetailUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GradeButton.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/OwnEffectText.h"
#include "ui/screens/character/SlotInventoryModel.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kOwnEffectCaptionKey = 1007;
constexpr std::int32_t kUpgradeKey = 16;
constexpr std::int32_t kEquipKey = 2044;
constexpr std::int32_t kUnequipKey = 2048;
constexpr std::int32_t kMaxLevelExpKey = 2045;
constexpr std::int32_t kUpgradeSound = 20001;

// Copies needed to leave the given level. The level is clamped to 0..100 before it becomes an
// array index, so the table needs at least 101 entries; level 130 reads entry 100.
std::int64_t RequiredCopies(std::int64_t level)
{
    const auto& required = ClientConst::RequireSummonItemLevelEXP();
    return required[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, 100))];
}

engine::Color ToColor(const Color32& c)
{
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
} // namespace

void USlotItemDetailUI::Initialize(SlotInventoryModel& model, std::function<void(std::int64_t)> onStateChangeMode,
                                   std::function<void()> onRedrawParent)
{
    // Model() dereferences this pointer without a check, so it is set before the base set-up,
    // whose overridable steps may already use it. The panel does not own the model, which must
    // outlive it.
    _model = &model;
    OnStateChangeMode = std::move(onStateChangeMode);
    OnRedrawParent = std::move(onRedrawParent);
    UBaseSubUI::Initialize();
}

void USlotItemDetailUI::InitReference()
{
    _gradeButton = &Require<GradeButton>("Btn_Grade");
    _gradeButton->Initialize();
    _gradeButton->SetProperties(0, 0);
    _equipButton = &Require<SwitchButton>(kEquip);
    _equipText = &Require<engine::ui::Label>("Btn_Equip/Text");
    _upgradeButton = &Require<SwitchButton>(kUpgrade);
    _upgradeText = &Require<engine::ui::Label>("Btn_Upgrade/Text");
    _nameText = &Require<engine::ui::Label>("Text_Name");
    _gradeText = &Require<engine::ui::Label>("Text_Grade");
    _levelText = &Require<engine::ui::Label>("Text_Level");
    _expText = &Require<engine::ui::Label>("Img_ExpBG/Text_Exp");
    _progressImage = &Require<engine::ui::Image>("Img_ExpBG/Img_FillAmount");
    _effectOwnCaption = &Require<engine::ui::Label>("BG1/Text");
    _effectOwnText = &Require<engine::ui::Label>("BG2/Text");
    // Room for "Lv.100", the longest text at the maximum level: three characters and three digits.
    _levelStringBuilder.reserve(6);
    BindKind();
    Require<engine::ui::Button>(kExit).onClick.Add([this] { Disable(); });
    _equipButton->onClick.Add([this] { OnClickEquip(); });
    _upgradeButton->onClick.Add([this] { OnClickUpgrade(); });
    // Comes last because OnRefresh writes to labels bound above, and RefreshKind may need the
    // parts BindKind has found.
    Refresh();
}

void USlotItemDetailUI::Enable()
{
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void USlotItemDetailUI::Disable()
{
    _selectIndex = 0;
    UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void USlotItemDetailUI::DisableWithoutAnimation()
{
    _selectIndex = 0;
    gameObject().SetActive(false);
}

void USlotItemDetailUI::SetIndex(std::int64_t index)
{
    // Stored before any drawing, since SetVariableText and SetText read the member rather than
    // take the index. An index without a table row stops below and leaves the earlier drawing as
    // it was.
    _selectIndex = index;
    const auto row = Model().RowOf(index);
    if (!row)
        return;
    _gradeButton->SetGrade(row->grade);
    const auto owned = Model().OwnedOf(index);
    // Slot numbers start at 0, so only a negative result means that the item is in no slot.
    const bool equipped = Model().SlotOf(index) >= 0;
    if (owned)
    {
        const std::int64_t required = RequiredCopies(owned->level);
        // The bar shows copies over required copies: 3 of 4 fills 0.75. At the maximum level, or
        // where the table asks for nothing, it is simply full, which also keeps the division away
        // from zero.
        _progressImage->SetFillAmount(owned->level >= kMaxLevel || required <= 0
                                          ? 1.0f
                                          : static_cast<float>(owned->copies) / static_cast<float>(required));
        _equipButton->SetInteractable(true);
        _equipButton->SetImage(true);
        _equipText->SetText(LocalizingManager::GetLocalizing(equipped ? kUnequipKey : kEquipKey));
        const bool canLevel = Model().CanLevelUp(index);
        _upgradeButton->SetInteractable(canLevel);
        _upgradeButton->SetImage(canLevel);
        SetVariableText(owned->level, owned->copies, required);
    }
    else
    {
        _progressImage->SetFillAmount(0.0f);
        for (SwitchButton* button : {_upgradeButton, _equipButton})
        {
            button->SetInteractable(false);
            button->SetImage(false);
        }
        // An item not owned is drawn as level 0 with no copies, against the copies that entry 0 of
        // the table asks for.
        SetVariableText(0, 0, RequiredCopies(0));
        _equipText->SetText(LocalizingManager::GetLocalizing(kUnequipKey));
    }
    SetText();
    _gradeButton->SetIcon(row->icon);
    _gradeButton->SetLock(!owned);
    _gradeButton->SetEquip(equipped);
}

void USlotItemDetailUI::SetVariableText(std::int64_t level, std::int64_t exp, std::int64_t requireExp)
{
    _levelStringBuilder.assign("Lv.");
    fmt::format_to(std::back_inserter(_levelStringBuilder), "{}", level);
    _levelText->SetText(_levelStringBuilder);
    _expText->SetText(level == kMaxLevel ? LocalizingManager::GetLocalizing(kMaxLevelExpKey)
                                         : fmt::format("{}/{}", exp, requireExp));
    // Level 0 stays visible in the level text, but the values are drawn for level 1, so an item
    // not yet owned previews what its first level gives.
    const std::int64_t shownLevel = std::max<std::int64_t>(level, 1);
    DrawKindValues(_selectIndex, shownLevel);
    _effectOwnText->SetText(OwnEffectText::Coloured(Model().EffectOwnText(_selectIndex, shownLevel)));
}

void USlotItemDetailUI::SetText()
{
    const auto row = Model().RowOf(_selectIndex);
    if (!row)
        return;
    _nameText->SetText(LocalizingManager::GetLocalizing(row->nameKey));
    const auto& keys = ClientConst::GradeToLocalizingKey();
    const auto& colours = ClientConst::GradeGlowColorCode();
    // A grade missing from either map leaves the label's previous text or colour in place.
    if (const auto key = keys.find(row->grade); key != keys.end())
        _gradeText->SetText(LocalizingManager::GetLocalizing(key->second));
    if (const auto colour = colours.find(row->grade); colour != colours.end())
        _gradeText->SetColor(ToColor(colour->second));
    DrawKindTexts(_selectIndex);
}

void USlotItemDetailUI::OnClickUpgrade()
{
    UISound::Play(kUpgradeSound);
    Model().LevelUp(_selectIndex);
    // Redraws from the model, because level, copies and whether another level-up is possible may
    // all have changed.
    SetIndex(_selectIndex);
    if (OnRedrawParent)
        OnRedrawParent();
    if (UIManager::Instance().RefreshEncyclopediaAttentionState)
        UIManager::Instance().RefreshEncyclopediaAttentionState();
    Player::SnapshotDataProperty().Analytics().Reinforced(Model().kind().reinforce);
    Model().RaiseLevelUpAttention();
    // The owned effect moved: the combat power shown follows at once.
    Player::UpdateCombatPower();
}

void USlotItemDetailUI::OnClickEquip()
{
    // Copied first, as Disable resets _selectIndex and the callbacks run outside this class. An
    // equipped item is taken out by writing 0 into its slot; any other is handed to the screen,
    // which then waits for a slot to be chosen.
    const std::int64_t index = _selectIndex;
    if (const int slot = Model().SlotOf(index); slot >= 0)
        Model().SetSlot(slot, 0);
    else if (OnStateChangeMode)
        OnStateChangeMode(index);
    if (OnRedrawParent)
        OnRedrawParent();
    Disable();
}

void USlotItemDetailUI::OnRefresh()
{
    _effectOwnCaption->SetText(LocalizingManager::GetLocalizing(kOwnEffectCaptionKey));
    _upgradeText->SetText(LocalizingManager::GetLocalizing(kUpgradeKey));
    RefreshKind();
}
