#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The toast of a changed combat power: the new value and the difference after ▲ or ▼, sliding
// in, holding and fading out; a new change restarts it.
class UCombatPowerViewerUI : public UBaseSubUI
{
public:
    static constexpr const char* kUp = "\u25B2";
    static constexpr const char* kDown = "\u25BC";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void ViewDeltaPower(double prevPower, double currentPower);
    bool IsPhaseUp() const { return _isPhaseUp; }

protected:
    void OnDestroy() override;

private:
    // The difference of two shown powers, as shown ("2.0K", or below one "0.3").
    static std::string DeltaText(const std::string& before, const std::string& now);
    engine::Routine IEStartAnimation();

    engine::ui::Image* _layoutImg = nullptr;
    engine::ui::Image* _combatMark = nullptr;
    engine::ui::Label* _currentCombatPowerText = nullptr;
    engine::ui::Label* _deltaAmountText = nullptr;
    std::string _stringBuilder;
    std::array<engine::Color, 2> _phaseColor{engine::Color{0.3019f, 0.7882f, 0.0627f, 1.0f},
                                             engine::Color{1.0f, 0.0f, 0.0f, 1.0f}};
    bool _isPhaseUp = false;
    engine::Coroutine _animation;
    engine::Connection _powerChanges;
};
