#include "ui/hud/SlideNoticeAnimation.h"

#include "core/CoroutineUtility.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace
{
// Only the alpha fades: a white text half faded in is a light grey over what lies behind, not a
// dark one.
engine::Color Faded(engine::Color c, float f)
{
    return {c.r, c.g, c.b, c.a * f};
}

// Each frame f = elapsed / seconds (clamped) reaches the elements, then the frame's time is
// added; the last step always lands on the end value.
engine::Routine Fade(std::vector<SlideNoticeAnimation::Element> elements, float seconds, bool in)
{
    float elapsed = 0.0f;
    while (elapsed < seconds)
    {
        const float f = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        SlideNoticeAnimation::Apply(elements, in ? f : 1.0f - f);
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    SlideNoticeAnimation::Apply(elements, in ? 1.0f : 0.0f);
}
} // namespace

void SlideNoticeAnimation::Apply(const std::vector<Element>& elements, float f)
{
    for (const Element& e : elements)
        if (e.graphic)
            e.graphic->SetColor(Faded(e.full, f));
}

engine::Routine SlideNoticeAnimation::Play(engine::Behaviour& host, engine::RectTransform& rect,
                                           std::vector<Element> elements, float fadeInSeconds,
                                           engine::Vector2 target, float holdSeconds)
{
    host.StartCoroutine(CoroutineUtility::UIAnchoredPositionLerp(rect, kStart, target, kSlideSeconds),
                        "SlideNoticeAnimation::SlideIn");
    co_await Fade(elements, fadeInSeconds, true);
    co_await CoroutineUtility::UIAnchoredPositionLerp(rect, target, {target.x, 0.0f}, kSettleSeconds);
    co_await CoroutineUtility::Wait(holdSeconds, false);
    co_await Fade(std::move(elements), kFadeOutSeconds, false);
}
