#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/HaltingGuide.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui
{
class Graphic;
class Label;
} // namespace engine::ui
class GradeButton;
class SlotInventoryModel;
class SwitchButton;
class USlotItemDetailUI;

// A screen of slots and an inventory (the skill tab, the partner screen): the slot frames with the
// items placed in them, one grade cell per row of the item table, the total owned effect, the
// upgrade of everything and a detail panel. A cell's corner switch puts its item into the first
// free open slot; when every open slot is full the screen waits in ChangeSlot mode for the slot
// whose item is replaced. The first time the second slot is found open, a guide points at it.
class USlotInventoryUI : public UBaseSubUI
{
public:
    enum class eInputMode
    {
        Default = 0,
        ChangeSlot = 1,
    };
    // Child paths.
    static constexpr const char* kGradeTemplate = "UI/Buttons/Btn_Grade";
    static constexpr const char* kBlankSlots = "BlankSlotRect";
    static constexpr const char* kCurrentSlots = "CurrentSlotRect";
    static constexpr const char* kInventory = "InventoryRect";
    static constexpr const char* kInventoryGrid = "InventoryRect/Viewport/Content";
    static constexpr const char* kSelectModeButton = "Btn_Grade";
    static constexpr const char* kSelectModeShadow = "Btn_Grade_Shadow";
    static constexpr const char* kArrows = "ChangeModeArrows";
    static constexpr const char* kCorners = "ChangeModeCornors";
    static constexpr const char* kBack = "Btn_Back";
    static constexpr const char* kUpgradeAll = "Btn_UpgradeAll";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kDetail = "DetailRect";
    // The grade cells are named after the template with a running count from 1; a slot's cell
    // after its slot ("Slot_1" for slot 0), as its frame is.
    static constexpr const char* kCellName = "Btn_Grade";
    static constexpr const char* kSlotName = "Slot_";
    static constexpr const char* kSwitch = "Btn_Switch";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override { Disable(); }

    // ---- drawing ----
    // Slots, inventory, change-mode marks and the total owned effect.
    void DrawSlots();
    void DrawEquipSlot();
    void DrawInventory();
    void DrawChangeModeImagesStates();
    // Shows or hides the corner switches of the slots' cells.
    void OnSelectingSlot(bool on);
    void SetUpgradeAllAttention(eAttentionType type, bool on);

    // ---- taps ----
    void OnClickInventoryMainButton(std::int64_t index);
    void OnClickInventorySubButton(std::int64_t index);
    // Enters ChangeSlot mode with the item that waits for a slot.
    void OnStateChangeMode(std::int64_t index);
    void OnClickSlotMainButton(int slot);
    void OnClickSlotSubButton(int slot);
    void OnUpgradeAll();

    eInputMode InputMode() const { return _currentInputMode; }
    std::int64_t SelectIndex() const { return _currentSelectIndex; }
    bool HasUnlockedSecondSlot() const { return _hasUnlockedSecondSlot; }

protected:
    void OnRefresh() override;
    virtual SlotInventoryModel& Model() = 0;
    // What one kind has and the other has not: its own buttons, texts and change-mode parts.
    virtual void BindExtras() {}
    virtual void RefreshExtras() {}
    virtual void ShowChangeModeExtras(bool) {}
    // A corner switch changed a slot.
    virtual void OnSlotSwitched() {}
    virtual void OnDisable() {}

private:
    struct Cell
    {
        std::int64_t index = 0;
        eGradeType grade = eGradeType::Common;
        std::string icon;
        GradeButton* button = nullptr;
    };

    GradeButton& MakeCell(engine::Transform& parent, std::string name, bool useExp);
    const Cell* FindCell(std::int64_t index) const;
    void ShowChangeMode(bool shown);
    void LeaveChangeSlotMode();
    void FinishSecondSlotGuide();

    std::vector<SwitchButton*> _blankSlotArr;
    // The lock over each slot that is still closed.
    std::vector<engine::GameObject*> _blankSlotLocks;
    std::vector<GradeButton*> _currentSlots;
    std::vector<Cell> _inventory;
    std::vector<engine::ui::Graphic*> _changeModeArrowsArray;
    std::vector<engine::ui::Graphic*> _changeModeCornorsArray;
    engine::GameObject* _inventoryLayout = nullptr;
    GradeButton* _selectModeButton = nullptr;
    engine::GameObject* _selectModeShadow = nullptr;
    engine::GameObject* _changeModeArrowLayout = nullptr;
    engine::GameObject* _changeModeCornorLayout = nullptr;
    engine::GameObject* _backButton = nullptr;
    SwitchButton* _allUpgradeButton = nullptr;
    engine::ui::Label* _allUpgradeText = nullptr;
    engine::GameObject* _allUpgradeAttention = nullptr;
    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _totalEffectOwnText = nullptr;
    engine::ui::Label* _totalEffectOwnVariableText = nullptr;
    USlotItemDetailUI* _detailUI = nullptr;
    eInputMode _currentInputMode = eInputMode::Default;
    std::int64_t _currentSelectIndex = 0;
    // Slot 1 was open when the screen was bound, or its guide ran in this run.
    bool _hasUnlockedSecondSlot = false;
    HaltingGuide _secondSlotGuide;
    engine::Connection _attention;
};
