#pragma once

#include "engine/Connection.h"
#include "ui/screens/character/PartnerSlotModel.h"
#include "ui/screens/character/USlotInventoryUI.h"

class UAttentionButton;

// The partner screen: the five partner slots and every shown partner of the partner table, with
// the auto-equip that fills the open slots with the best partners owned.
class UPartnerRectUI final : public USlotInventoryUI
{
public:
    static constexpr const char* kAuto = "Btn_Equip";
    static constexpr const char* kTape = "ScrollBG_Tape";

    // The owned partners with the highest indexes fill the open slots, the highest in the highest
    // open slot; the button stays off until a slot is changed by a corner switch or the screen closes.
    void OnClickAutoEquip();

protected:
    SlotInventoryModel& Model() override { return _model; }
    void BindExtras() override;
    void RefreshExtras() override;
    void ShowChangeModeExtras(bool shown) override;
    void OnSlotSwitched() override;
    void OnDisable() override;

private:
    PartnerSlotModel _model;
    SwitchButton* _autoButton = nullptr;
    engine::ui::Label* _autoText = nullptr;
    engine::GameObject* _scrollBG_Tape = nullptr;
    engine::Connection _autoAttention;
};
