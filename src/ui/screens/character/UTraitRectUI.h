#pragma once

#include "engine/Behaviour.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;
class SynergySlotElement;
class UTraitElementUI;
class UTraitPercentInfoRect;
class UTraitSynergyEffectRect;

// The character menu's trait tab: five trait slots, each a graded stat bonus and a synergy gem.
// Trait points buy a re-roll of every unlocked slot; a lock protects a slot and makes later re-rolls
// dearer. The cards flip before the new traits show; badges under them show the synergy levels.
class UTraitRectUI : public UBaseSubUI
{
public:
    static constexpr int kSlots = 5;
    static constexpr const char* kChange = "Btn_Change";
    static constexpr const char* kCards = "InventoryRect";
    static constexpr const char* kBadges = "SynergySlotRect";
    static constexpr const char* kOdds = "Info_TraitPercent";
    static constexpr const char* kSynergy = "SynergyEffectRect";
    static constexpr float kGlowTime = 1.5f;

    UTraitRectUI();
    ~UTraitRectUI() override;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void Redraw();
    bool IsRerolling() const;
    UTraitElementUI& Card(int slot) const { return *_traitList[static_cast<std::size_t>(slot)]; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void OnRedrawElement();
    void OnRedrawRequirePoint();
    void OnRedrawButtons();
    void OnRedrawSynergySlot();
    void OnClickChange();
    void StartReroll();
    void Reroll();
    engine::Routine FlipButtons_And_Execute_Actions(std::function<void()> action);
    void OnUpdateGlowGradeText();

    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _traitPointText = nullptr;
    engine::ui::Label* _traitRequirePointText = nullptr;
    engine::ui::Label* _traitChangeBtnText = nullptr;
    engine::ui::Label* _synergyButtonText = nullptr;
    std::array<UTraitElementUI*, kSlots> _traitList{};
    // Behind each card's grade: the glow that pulses on all of them together.
    std::array<engine::ui::Image*, kSlots> _gradeGlows{};
    float _flashElapsedTime = 0.0f;
    bool _isInverse = false;
    SwitchButton* _changeButton = nullptr;
    double _prevPoint = -1;
    std::vector<std::unique_ptr<SynergySlotElement>> synergySlotList;
    engine::Coroutine _elementsRotationCoroutine;
    UTraitPercentInfoRect* _uTraitPercentInfoRect = nullptr;
    UTraitSynergyEffectRect* _uTraitSynergyEffectRect = nullptr;
};
