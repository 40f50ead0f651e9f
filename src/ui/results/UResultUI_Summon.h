/*
 * Declares the results panel for a summon. Enable with a result list is the way in: it takes the
 * redraw callback, the summon type and the items, and the class keeps members for each of them.
 * IEDrawInventory is a routine, so the reveal can spread over frames, while OnClickSmall and
 * OnClickLarge both lead into OnClickSummon with a fixed price and count.
 */
#pragma once

#include "core/Enums.h"
#include "engine/Routine.h"
#include "player/SummonResultStruct.h"
#include "ui/results/GradeTileGrid.h"
#include "ui/results/UResultPanel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
// Used here through pointers and references alone, so forward declarations are enough;
// GradeTileGrid is held by value and needs its header.
class Animator;
class GameObject;
} // namespace engine
namespace engine::ui
{
class Label;
}
class SwitchButton;

// The items of a summon, revealed tile by tile (slower for rare and new ones), with two
// summon-again buttons that spend gems from the panel and one-time package offers on close.
class UResultUI_Summon : public UResultPanel
{
public:
    // The large summon is the better rate: three small ones cost 1500 gems for 33 items, one large
    // costs 1500 for 35.
    static constexpr std::int64_t kSmallCost = 500;
    static constexpr int kSmallCount = 11;
    static constexpr std::int64_t kLargeCost = 1500;
    static constexpr int kLargeCount = 35;

    void InitReference() override;
    void Enable(std::function<void()> redrawAction, eSummonType type,
                const std::vector<SummonResultStruct>& resultIndexArray, bool useSummonButton);
    // Declared beside the longer overload, which on its own would hide the base's no-argument
    // Enable for calls through this type.
    void Enable() override;
    void Disable() override;
    void OnClickSummon(std::int64_t requireGem, int summonCount);
    void Redraw();
    void Popup();
    void OnFinishiStartAnimation() override;
    void PlayParticles() override;

    // These three tests are static: they judge by their arguments and need no open panel.
    static bool IsNewItem_GreaterThan_Or_EqualTo_Epic(const SummonResultStruct& result, eGradeType grade);
    static bool IsSlotToHighlight(eGradeType grade, bool isNew);
    static bool IsGreaterThanEpic(eGradeType grade);

    float Normal_Slot_AnimationTime = 0.2f;
    float GreaterThan_Epic_Slot_AnimationTime = 0.3f;
    float New_GreaterThanOrEqualTo_Epic_Slot_AnimationTime = 0.6f;

    // Offers shown during this run of the app.
    bool SkillOfferShown() const { return _skilLevel; }
    bool PartnerOfferShown() const { return _partnerlevel; }
    bool EquipmentOfferShown() const { return _equipmentlevel; }
    const GradeTileGrid& Grid() const { return _grid; }

protected:
    void OnRefresh() override;

private:
    engine::Routine IEDrawInventory();
    void OnClickSmall() { OnClickSummon(kSmallCost, kSmallCount); }
    void OnClickLarge() { OnClickSummon(kLargeCost, kLargeCount); }
    static void RedrawButton(SwitchButton& button, engine::ui::Label& cost, bool enough);

    bool _skilLevel = false;
    bool _partnerlevel = false;
    bool _equipmentlevel = false;
    eSummonType _type = eSummonType::Skill;
    // Held by value, so the list outlives the vector the caller passed by reference.
    std::vector<SummonResultStruct> _resultIndexArray;
    int _resultCount = 0;
    std::function<void()> RedrawAction;

    engine::ui::Label* _resultTitle = nullptr;
    engine::ui::Label* _summonSmallText = nullptr;
    engine::ui::Label* _summonLargeText = nullptr;
    engine::ui::Label* _succesText = nullptr;
    engine::ui::Label* _smallRequireAmountText = nullptr;
    engine::ui::Label* _largeRequireAmountText = nullptr;
    engine::ui::Label* _gemText = nullptr;
    SwitchButton* _summonSmallBtn = nullptr;
    SwitchButton* _summonLargeBtn = nullptr;
    engine::GameObject* _buttonLayer = nullptr;
    engine::Animator* _animator = nullptr;
    GradeTileGrid _grid;
};
