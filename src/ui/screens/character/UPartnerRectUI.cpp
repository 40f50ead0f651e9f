/*
 * Extends the shared slot screen with an auto-equip button, its attention dot and a tape strip
 * that shows in change mode. BindExtras has to run before the other hooks, because they use the
 * pointers it stores without a check. Auto-equip works through the model, redraws the slots and
 * then turns its own button off; OnSlotSwitched and OnDisable turn it on again.
 */
#include "ui/screens/character/UPartnerRectUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"

#include <vector>

namespace
{
constexpr std::int32_t kAutoKey = 9562;
} // namespace

void UPartnerRectUI::BindExtras()
{
    _autoButton = &Require<SwitchButton>(kAuto);
    _autoText = &Require<engine::ui::Label>("Btn_Equip/Text");
    _autoButton->onClick.Add([this] { OnClickAutoEquip(); });
    auto& dot = Require<UAttentionButton>(kAuto);
    dot.Initialize();
    if (UIManager::HasInstance())
        _autoAttention =
            dot.Follow(UIManager::Instance().OnAttention(UIManager::eAttentionEvent::PartnerAuto));
    _scrollBG_Tape = &Child(kTape);
    _scrollBG_Tape->SetActive(false);
}

void UPartnerRectUI::RefreshExtras()
{
    _autoText->SetText(LocalizingManager::GetLocalizing(kAutoKey));
}

void UPartnerRectUI::ShowChangeModeExtras(bool shown)
{
    _scrollBG_Tape->SetActive(shown);
}

void UPartnerRectUI::OnSlotSwitched()
{
    _autoButton->SetInteractable(true);
}

void UPartnerRectUI::OnDisable()
{
    _autoButton->SetInteractable(true);
}

void UPartnerRectUI::OnClickAutoEquip()
{
    PartnerSlotModel& model = _model;
    const int slots = model.SlotCount();
    for (int slot = 0; slot < slots; ++slot)
    {
        model.SetSlot(slot, 0);
        DrawSlots();
    }
    // The plan is asked for after the loop above has emptied the slots, so it starts from a clear
    // row. It is indexed by slot and needs an entry for each one; a zero entry leaves that slot
    // empty.
    const std::vector<std::int64_t> plan = model.AutoEquipSlots();
    for (int slot = 0; slot < slots; ++slot)
        if (plan[static_cast<std::size_t>(slot)] != 0)
            model.SetSlot(slot, plan[static_cast<std::size_t>(slot)]);
    DrawSlots();
    _autoButton->SetInteractable(false);
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(eAttentionType::PartnerAuto, false);
}
