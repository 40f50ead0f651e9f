/*
 * Runs a screen of equipment slots above an inventory grid, with the kind of item supplied by the
 * model. InitReference builds the cells once; after that the clicks change the model and DrawSlots
 * copies its state back to the cells. Two input modes share the slots: by default their sub
 * buttons empty them, while ChangeSlot waits for a click on the slot that is to take
 * _currentSelectIndex. Subclasses add their own parts through BindExtras and RefreshExtras, and
 * the detail panel reaches back through two callbacks.
 */
#include "ui/screens/character/USlotInventoryUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GradeButton.h"
#include "ui/framework/PanelExit.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/character/SlotInventoryModel.h"
#include "ui/screens/character/USlotItemDetailUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kUpgradeAllKey = 1024;
constexpr std::int32_t kTotalCaptionKey = 1007;
constexpr std::int32_t kTotalKey = 1030;
constexpr std::int32_t kUpgradeSound = 20001;
constexpr std::int32_t kNothingToLevelSound = 20011;
// The slot whose first opening the guide shows.
constexpr int kSecondSlot = 1;

// Copies anchors, pivot, size and position so a cell takes the layout of its slot frame. If either
// transform is not a RectTransform, nothing is copied.
void CopyRect(const engine::Transform& from, engine::Transform& to)
{
    const auto* source = dynamic_cast<const engine::RectTransform*>(&from);
    auto* target = dynamic_cast<engine::RectTransform*>(&to);
    if (!source || !target)
        return;
    target->SetAnchorMin(source->anchorMin());
    target->SetAnchorMax(source->anchorMax());
    target->SetPivot(source->pivot());
    target->SetSizeDelta(source->sizeDelta());
    target->SetAnchoredPosition(source->anchoredPosition());
}

// Collects the graphics of the first children, one per slot. A child without a graphic makes the
// count fall short and throws, so in a returned list entry i belongs to slot i.
std::vector<engine::ui::Graphic*> Graphics(engine::GameObject& layout, int count)
{
    std::vector<engine::ui::Graphic*> graphics;
    engine::Transform& t = layout.transform();
    for (int i = 0; i < count && i < t.childCount(); ++i)
        if (auto* g = t.GetChild(i).gameObject().GetComponent<engine::ui::Graphic>())
            graphics.push_back(g);
    if (static_cast<int>(graphics.size()) != count)
        throw std::runtime_error(fmt::format("'{}' needs {} marks, one per slot", layout.name(), count));
    return graphics;
}
} // namespace

// Builds and binds the whole screen once. A template that lacks a needed frame, lock or mark
// throws here instead of failing later in a draw.
void USlotInventoryUI::InitReference()
{
    SlotInventoryModel& model = Model();
    const int slots = model.SlotCount();
    engine::Transform& blanks = Child(kBlankSlots).transform();
    if (blanks.childCount() < slots)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' needs {} slot frames", gameObject().name(), kBlankSlots, slots));
    engine::Transform& current = Child(kCurrentSlots).transform();
    for (int i = 0; i < slots; ++i)
    {
        engine::GameObject& frame = blanks.GetChild(i).gameObject();
        auto* blank = frame.GetComponent<SwitchButton>();
        if (!blank)
            throw std::runtime_error(fmt::format("screen '{}': slot frame '{}' is no switch button",
                                                 gameObject().name(), frame.name()));
        // The slot number is captured by value, as the loop variable is gone by the time of a
        // click.
        blank->onClick.Add([this, i] { OnClickSlotMainButton(i); });
        _blankSlotArr.push_back(blank);
        engine::Transform* lock = frame.transform().Find("Img_Lock");
        if (!lock)
            throw std::runtime_error(
                fmt::format("screen '{}': slot frame '{}' has no lock", gameObject().name(), frame.name()));
        _blankSlotLocks.push_back(&lock->gameObject());

        // Each slot has two stacked views, the blank frame and this cell, and DrawEquipSlot shows
        // one of them. That is why both get the same main click handler. Names count from 1, while
        // the handlers take slots from 0.
        GradeButton& cell = MakeCell(current, fmt::format("{}{}", kSlotName, i + 1), false);
        CopyRect(frame.transform(), cell.transform());
        cell.SetIcon({});
        cell.SetProperties(0, 0);
        cell.SetLock(false);
        cell.SetSelect();
        if (SwitchButton* sub = cell.SwitchButton())
            sub->onClick.Add([this, i] { OnClickSlotSubButton(i); });
        cell.Button()->onClick.Add([this, i] { OnClickSlotMainButton(i); });
        _currentSlots.push_back(&cell);
    }

    _inventoryLayout = &Child(kInventory);
    engine::Transform& grid = Child(kInventoryGrid).transform();
    int count = 0;
    for (const SlotInventoryModel::Row& row : model.Rows())
    {
        GradeButton& cell = MakeCell(grid, fmt::format("{}{}", kCellName, ++count), true);
        cell.SetIcon(row.icon);
        cell.SetProperties(0, 0);
        cell.SetGrade(row.grade);
        // Cells start locked, and DrawInventory unlocks the ones whose items are owned.
        cell.SetLock(true);
        // A copy for the click handlers, which outlive the row of this loop.
        const std::int64_t index = row.index;
        cell.Button()->onClick.Add([this, index] { OnClickInventoryMainButton(index); });
        if (SwitchButton* sub = cell.SwitchButton())
            sub->onClick.Add([this, index] { OnClickInventorySubButton(index); });
        _inventory.push_back({index, row.grade, row.icon, &cell});
    }

    _selectModeButton = &Require<GradeButton>(kSelectModeButton);
    _selectModeButton->Initialize(false, true);
    _selectModeButton->SetLock(false);
    _selectModeShadow = &Child(kSelectModeShadow);
    _changeModeArrowLayout = &Child(kArrows);
    _changeModeCornorLayout = &Child(kCorners);
    _changeModeArrowsArray = Graphics(*_changeModeArrowLayout, slots);
    _changeModeCornorsArray = Graphics(*_changeModeCornorLayout, slots);
    _backButton = &Child(kBack);
    for (engine::GameObject* part : {_selectModeShadow, &_selectModeButton->gameObject(),
                                     _changeModeArrowLayout, _changeModeCornorLayout})
        part->SetActive(false);

    _detailUI = &Require<USlotItemDetailUI>(kDetail);
    // The panel can start the slot choice for an item or ask for a redraw, without knowing this
    // class.
    _detailUI->Initialize(
        model, [this](std::int64_t index) { OnStateChangeMode(index); }, [this] { DrawSlots(); });

    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    _totalEffectOwnText = &Require<engine::ui::Label>("Text_TotalOwnEffect");
    _totalEffectOwnVariableText = &Require<engine::ui::Label>("Text_TotalOwnEffectVariable");
    _allUpgradeButton = &Require<SwitchButton>(kUpgradeAll);
    _allUpgradeText = &Require<engine::ui::Label>("Btn_UpgradeAll/Text");
    _allUpgradeAttention = &Child("Btn_UpgradeAll/Img_Attention");
    _allUpgradeAttention->SetActive(false);
    _allUpgradeButton->onClick.Add([this] { OnUpgradeAll(); });
    Require<engine::ui::Button>(kBack).onClick.Add([this] { Enable(); });
    Require<engine::ui::Button>(kExit).onClick.Add([] { PanelExit::Close(); });
    // Connected before RaiseLevelUpAttention is called below, so that a signal raised there can
    // already reach the upgrade button.
    if (UIManager::HasInstance())
        _attention = UIManager::Instance()
                         .OnAttention(model.kind().attentionEvent)
                         .Connect([this](eAttentionType type, bool on) { SetUpgradeAllAttention(type, on); });
    // Has to come before Refresh: RefreshExtras writes to labels bound here, such as the summon
    // caption of the skill tab.
    BindExtras();

    OnSelectingSlot(true);
    Refresh();
    if (SlotInventoryModel::Available())
    {
        model.RaiseLevelUpAttention();
        // Remembers whether slot 1 was already open at binding. Enable compares against this to
        // notice an opening that happens later.
        _hasUnlockedSecondSlot = model.IsSlotUnlocked(kSecondSlot);
    }
}

// Makes a grade button from the shared template and initializes it. A failed instantiation ends in
// the same exception as a template without the needed components. Slot cells pass false for
// useExp, inventory cells true.
GradeButton& USlotInventoryUI::MakeCell(engine::Transform& parent, std::string name, bool useExp)
{
    engine::GameObject* made = engine::TemplateLibrary::Instantiate(kGradeTemplate, &parent);
    GradeButton* cell = made ? made->GetComponent<GradeButton>() : nullptr;
    if (!cell || !cell->gameObject().GetComponent<engine::ui::Button>())
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' is no grade button", gameObject().name(), kGradeTemplate));
    made->SetName(std::move(name));
    cell->Initialize(true, useExp);
    return *cell;
}

// Searches the cells one by one and gives null for an unknown index. The pointer stays valid after
// binding, because _inventory grows only in InitReference.
const USlotInventoryUI::Cell* USlotInventoryUI::FindCell(std::int64_t index) const
{
    for (const Cell& cell : _inventory)
        if (cell.index == index)
            return &cell;
    return nullptr;
}

// Shows the screen in its default mode. The back button calls this too, which is how a slot choice
// is cancelled without changing a slot.
void USlotInventoryUI::Enable()
{
    Refresh();
    if (_currentInputMode == eInputMode::ChangeSlot)
        LeaveChangeSlotMode();
    // Without the model's data the screen still opens, but the slots, the guide and the new slot
    // check are left out.
    if (!SlotInventoryModel::Available())
    {
        gameObject().SetActive(true);
        return;
    }
    SlotInventoryModel& model = Model();
    DrawSlots();
    // The usual way out: slot 1 was open before or is still closed. A new slot notice, if there is
    // one, is then marked as seen at once.
    if (_hasUnlockedSecondSlot || !model.IsSlotUnlocked(kSecondSlot))
    {
        if (model.NewSlotAvailable())
            model.CheckedNewSlot();
        gameObject().SetActive(true);
        return;
    }
    // Slot 1 opened since the screen was bound: the guide points at it, once.
    _blankSlotArr[kSecondSlot]->SetImage(false);
    // Set before the guide starts, so opening the screen again does not start it a second time.
    _hasUnlockedSecondSlot = true;
    gameObject().SetActive(true);
    // A guide that does not start calls no callback, so the finishing step is run directly.
    if (!_secondSlotGuide.Start(model.kind().guideMask, [this] { FinishSecondSlotGuide(); }))
        FinishSecondSlotGuide();
}

// The redraw gives the frame of slot 1 back its open image, which Enable had switched off for the
// guide.
void USlotInventoryUI::FinishSecondSlotGuide()
{
    DrawSlots();
    Model().CheckedNewSlot();
}

void USlotInventoryUI::Disable()
{
    // Closed while its guide waited (by the back key too): the game goes on.
    _secondSlotGuide.Stop();
    if (_detailUI && _detailUI->IsActive())
        _detailUI->DisableWithoutAnimation();
    OnDisable();
    gameObject().SetActive(false);
}

// Brings slots, inventory, locks and the total in line with the model; called after each change to
// a slot. The total is rounded to a whole number, so 1234.6 is shown as 1235.
void USlotInventoryUI::DrawSlots()
{
    if (!SlotInventoryModel::Available())
        return;
    DrawEquipSlot();
    DrawInventory();
    DrawChangeModeImagesStates();
    _totalEffectOwnVariableText->SetText(
        LocalizingManager::GetLocalizing(kTotalKey, fmt::format("{:.0f}", Model().TotalEffectOwn())));
}

void USlotInventoryUI::DrawEquipSlot()
{
    SlotInventoryModel& model = Model();
    for (int slot = 0; slot < model.SlotCount(); ++slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        GradeButton& button = *_currentSlots[at];
        const std::int64_t index = model.SlotItem(slot);
        // Index 0 stands for an empty slot. An item that has no inventory cell is treated the same
        // way, so the blank frame appears instead of a cell without icon and grade.
        const Cell* cell = index != 0 ? FindCell(index) : nullptr;
        if (cell)
        {
            const auto owned = model.OwnedOf(index).value_or(SlotInventoryModel::Owned{});
            button.SetIcon(cell->icon);
            button.SetGrade(cell->grade);
            button.SetProperties(owned.level, owned.copies);
            button.SetOnOffImage(false);
        }
        button.gameObject().SetActive(cell != nullptr);
        _blankSlotArr[at]->gameObject().SetActive(cell == nullptr);
    }
}

void USlotInventoryUI::DrawInventory()
{
    SlotInventoryModel& model = Model();
    for (const Cell& cell : _inventory)
    {
        const auto owned = model.OwnedOf(cell.index);
        // Items not owned keep the locked look from binding. Nothing here locks a cell again once
        // it was unlocked.
        if (!owned)
            continue;
        const bool equipped = model.SlotOf(cell.index) >= 0;
        cell.button->SetLock(false);
        cell.button->SetProperties(owned->level, owned->copies);
        cell.button->SetOnOffImage(!equipped);
        cell.button->SetEquip(equipped);
    }
}

void USlotInventoryUI::DrawChangeModeImagesStates()
{
    SlotInventoryModel& model = Model();
    // Arrows and corners matter only while a slot is being chosen, so they are updated only when
    // their layout is active. Frames and locks are updated every time.
    const bool marks = _changeModeArrowLayout->activeSelf();
    for (int slot = 0; slot < model.SlotCount(); ++slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        const bool open = model.IsSlotUnlocked(slot);
        _blankSlotArr[at]->SetImage(open);
        _blankSlotLocks[at]->SetActive(!open);
        if (marks)
        {
            _changeModeArrowsArray[at]->SetEnabled(open);
            _changeModeCornorsArray[at]->SetEnabled(open);
        }
    }
}

// Shows or hides the sub buttons of the slot cells. They are hidden during a slot choice so that a
// click there cannot empty a slot.
void USlotInventoryUI::OnSelectingSlot(bool on)
{
    for (GradeButton* cell : _currentSlots)
        if (SwitchButton* sub = cell->SwitchButton())
            sub->gameObject().SetActive(on);
}

void USlotInventoryUI::SetUpgradeAllAttention(eAttentionType type, bool on)
{
    // The signal can carry other attention types; only the one of this screen's kind changes the
    // button.
    if (type != Model().kind().attention)
        return;
    if (_allUpgradeAttention->activeSelf() != on)
        _allUpgradeAttention->SetActive(on);
    _allUpgradeButton->SetImage(on);
}

void USlotInventoryUI::OnClickInventoryMainButton(std::int64_t index)
{
    _detailUI->SetIndex(index);
    _detailUI->Enable();
}

// Toggles an item. If it sits in a slot, that slot is emptied; otherwise it goes into the blank
// slot the model names. With none left, the player has to choose a slot to replace.
void USlotInventoryUI::OnClickInventorySubButton(std::int64_t index)
{
    OnSlotSwitched();
    SlotInventoryModel& model = Model();
    if (const int slot = model.SlotOf(index); slot >= 0)
        model.SetSlot(slot, 0);
    else if (const int blank = model.BlankSlot(); blank >= 0)
        model.SetSlot(blank, index);
    else
    {
        OnStateChangeMode(index);
        // Needs the layouts that OnStateChangeMode has just activated; called earlier, it would
        // skip the marks.
        DrawChangeModeImagesStates();
        return;
    }
    DrawSlots();
}

// Starts the slot choice for an item and shows it in the select button. The index stays stored
// until OnClickSlotMainButton writes it into a slot.
void USlotInventoryUI::OnStateChangeMode(std::int64_t index)
{
    _currentSelectIndex = index;
    _currentInputMode = eInputMode::ChangeSlot;
    if (const Cell* cell = FindCell(index))
    {
        const auto owned = Model().OwnedOf(index).value_or(SlotInventoryModel::Owned{});
        _selectModeButton->SetIcon(cell->icon);
        _selectModeButton->SetGrade(cell->grade);
        _selectModeButton->SetProperties(owned.level, owned.copies);
    }
    ShowChangeMode(true);
    OnSelectingSlot(false);
}

// Undoes the display changes of OnStateChangeMode. The stored index may remain, since slot clicks
// ignore it in the default mode.
void USlotInventoryUI::LeaveChangeSlotMode()
{
    _currentInputMode = eInputMode::Default;
    ShowChangeMode(false);
    OnSelectingSlot(true);
}

void USlotInventoryUI::ShowChangeMode(bool shown)
{
    // The inventory and the choice parts exclude each other, so one flag drives both in opposite
    // directions.
    _inventoryLayout->SetActive(!shown);
    for (engine::GameObject* part : {&_selectModeButton->gameObject(), _backButton, _selectModeShadow,
                                     _changeModeArrowLayout, _changeModeCornorLayout})
        part->SetActive(shown);
    ShowChangeModeExtras(shown);
}

void USlotInventoryUI::OnClickSlotMainButton(int slot)
{
    SlotInventoryModel& model = Model();
    // A closed slot explains its condition in either mode and takes no item. During a slot choice
    // the mode stays on, so another slot can still be picked.
    if (!model.IsSlotUnlocked(slot))
    {
        model.ShowSlotCondition(slot, _blankSlotArr[static_cast<std::size_t>(slot)]->transform());
        return;
    }
    if (_currentInputMode != eInputMode::ChangeSlot)
        return;
    // Overwrites whatever the slot held, so the replaced item needs no removal of its own.
    model.SetSlot(slot, _currentSelectIndex);
    DrawSlots();
    LeaveChangeSlotMode();
}

void USlotInventoryUI::OnClickSlotSubButton(int slot)
{
    OnSlotSwitched();
    SlotInventoryModel& model = Model();
    if (model.SlotItem(slot) == 0)
        return;
    model.SetSlot(slot, 0);
    DrawSlots();
}

// Levels up everything the model can and reports the outcome. An empty result means nothing was
// levelled: it brings the other sound and no analytics entry, while the redraw, the result overlay
// and the combat power update still run.
void USlotInventoryUI::OnUpgradeAll()
{
    SlotInventoryModel& model = Model();
    const SlotInventoryModel::Kind& kind = model.kind();
    const std::vector<UpgradeResultStruct> results = model.LevelUpAll();
    if (!results.empty())
    {
        UISound::Play(kUpgradeSound);
        Player::SnapshotDataProperty().Analytics().Reinforced(kind.reinforce);
        UIManager::Instance().RaiseAttention(kind.attention, false);
    }
    else
        UISound::Play(kNothingToLevelSound);
    DrawSlots();
    if (UResultUI* overlay = ResultOverlayLink::Overlay())
        overlay->ViewUpgradeResult(kind.resultType, results);
    Player::UpdateCombatPower();
    // The callback is optional, so it is tested before the call.
    if (UIManager::Instance().RefreshEncyclopediaAttentionState)
        UIManager::Instance().RefreshEncyclopediaAttentionState();
}

// Sets the texts that depend on the language, not on the slots, and passes the refresh on to the
// subclass and the detail panel.
void USlotInventoryUI::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(Model().kind().titleKey));
    _allUpgradeText->SetText(LocalizingManager::GetLocalizing(kUpgradeAllKey));
    _totalEffectOwnText->SetText(LocalizingManager::GetLocalizing(kTotalCaptionKey));
    RefreshExtras();
    _detailUI->Refresh();
}
