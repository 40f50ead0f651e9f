/*
 * Computes a figure's pose directly from an animation name and a time, with no state kept between
 * calls. Single-shot motions follow a progress that stops at the end, while repeating ones follow
 * a phase that wraps. Each branch sets only the values it moves and leaves the rest at the neutral
 * pose.
 */
#include "engine/render/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render
{

namespace
{
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Up and back down once over t in [0, 1].
float Hump(float t)
{
    return std::sin(std::clamp(t, 0.0f, 1.0f) * std::numbers::pi_v<float>);
}
} // namespace

FigurePose FigurePose::Evaluate(std::string_view animation, float time, float length)
{
    // A length of zero or less gives 0 here and for the phase, which avoids the division and holds
    // the first moment.
    const float t = length > 0.0f ? std::clamp(time / length, 0.0f, 1.0f) : 0.0f;
    // Looped animations wrap their time; the phase keeps going for them.
    const float phase = length > 0.0f ? std::fmod(time, length) / length : 0.0f;
    FigurePose pose;
    if (animation == "move")
    {
        // The absolute sine peaks twice per loop, at phases 0.25 and 0.75, so one cycle holds two
        // steps. The body is squashed by 3% when the step is 0.
        const float step = std::abs(std::sin(phase * kTau));
        pose.offset.y = 0.06f * step;
        pose.rotation = 6.0f;
        pose.scale = {1.0f + 0.03f * (1 - step), 1.0f - 0.03f * (1 - step)};
        pose.shadowScale = 1.0f - 0.15f * step;
    }
    else if (animation == "attack")
    {
        // Wind up, lunge forward, settle.
        const float lunge = t < 0.3f ? -0.3f * (t / 0.3f) : Hump((t - 0.3f) / 0.7f);
        pose.offset.x = 0.18f * lunge;
        pose.rotation = 12.0f * lunge;
        // The stretch ignores the negative values of the wind-up, so the body deforms only while
        // lunging forward.
        pose.scale = {1.0f + 0.06f * std::max(0.0f, lunge), 1.0f - 0.05f * std::max(0.0f, lunge)};
    }
    else if (animation == "skill")
    {
        const float rise = Hump(t);
        pose.offset.y = 0.15f * rise;
        pose.scale = {1.0f + 0.08f * rise, 1.0f + 0.08f * rise};
        pose.flash = 0.45f * rise;
        pose.shadowScale = 1.0f - 0.3f * rise;
    }
    else if (animation == "hit")
    {
        // Tilt, squash and flash are strongest at the start and die away, while the push back
        // peaks halfway.
        const float knock = 1.0f - t;
        pose.offset.x = -0.08f * Hump(t);
        pose.rotation = -10.0f * knock;
        pose.scale = {1.0f + 0.1f * knock, 1.0f - 0.12f * knock};
        pose.flash = knock;
    }
    else if (animation == "die" || animation == "death")
    {
        // Falls back over the first half, fades over the second.
        const float fall = std::min(1.0f, t * 2.0f);
        // Squaring makes the fall speed up: at t 0.25 the tilt is 21.25 degrees, and from t 0.5 on
        // it stays at 85.
        pose.rotation = -85.0f * fall * fall;
        pose.offset.y = 0.1f * Hump(fall);
        pose.alpha = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
        pose.flash = t < 0.15f ? 1.0f - t / 0.15f : 0.0f;
        pose.shadowScale = 1.0f - 0.5f * fall;
    }
    else if (animation == "victory")
    {
        // Doubling the phase gives two jumps per loop, highest at phases 0.25 and 0.75.
        const float jump = Hump(std::fmod(phase * 2.0f, 1.0f));
        pose.offset.y = 0.12f * jump;
        pose.scale = {1.0f - 0.04f * jump, 1.0f + 0.06f * jump};
        pose.shadowScale = 1.0f - 0.3f * jump;
    }
    else if (animation == "select")
    {
        const float pop = Hump(t);
        pose.scale = {1.0f + 0.1f * pop, 1.0f + 0.1f * pop};
        pose.flash = 0.3f * pop;
    }
    else
    {
        // Idle: breathing.
        const float breath = std::sin(phase * kTau);
        pose.offset.y = 0.012f * breath;
        pose.scale = {1.0f - 0.015f * breath, 1.0f + 0.025f * breath};
    }
    return pose;
}

} // namespace engine::render
