#pragma once

#include "core/Enums.h"
#include "engine/AnimationCurve.h"
#include "ui/framework/UBaseSubUI.h"

#include <string>

namespace engine::ui
{
class Image;
}
class StageFramework;

// What the stage HUD panels share: the glow that pulses on engine time (so it runs while the
// game is paused), the time bar that empties as the mode's time runs out, and the stage name.
class UStageUIPanel : public UBaseSubUI
{
public:
    void Enable() override;
    void Disable() override;

    // The name of the save's stage: its difficulty text followed by its suffix.
    static std::string CurrentStageName();
    // The framework of a mode, or none (no battle yet).
    static StageFramework* Framework(eContentsType type);

protected:
    void StepGlow(engine::ui::Image* glow);
    static void SetTimeBar(engine::ui::Image* bar, const StageFramework* framework);
    static std::int64_t CurrentStageIndex();

    float _glowElapsedTime = 0.0f;
    engine::AnimationCurve _glowCurve{{{0.0f, 0.2f}, {0.5f, 1.0f}, {1.0f, 0.2f}}};
};
