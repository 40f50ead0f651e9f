#pragma once

#include "engine/Color.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

#include <vector>

namespace engine
{
class Behaviour;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Graphic;
}

// The one motion of the slide-in notices and the combat-power toast: slide up from below while
// fading in, settle, hold, fade out. Counts unscaled time, so a paused game or an ad does not
// freeze a notice on screen.
class SlideNoticeAnimation
{
public:
    struct Element
    {
        engine::ui::Graphic* graphic = nullptr;
        engine::Color full;
    };
    static constexpr engine::Vector2 kStart{0.0f, -90.0f};
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.05f;
    static constexpr float kFadeOutSeconds = 0.3f;

    // `host` runs the slide beside the fade; the routine ends when the notice has faded out.
    static engine::Routine Play(engine::Behaviour& host, engine::RectTransform& rect,
                                std::vector<Element> elements, float fadeInSeconds, engine::Vector2 target,
                                float holdSeconds);
    // Every element at its full colour times f.
    static void Apply(const std::vector<Element>& elements, float f);
};
