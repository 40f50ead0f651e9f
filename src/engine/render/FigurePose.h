#pragma once

#include "engine/Vector2.h"

#include <string_view>

namespace engine::render
{

// The procedural motion of a figure at a moment of one of its named animations: how the body
// moves about its feet. Offsets are in figure heights; rotation in degrees, positive leaning
// forward (towards where the figure faces).
struct FigurePose
{
    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
    float flash = 0.0f; // white added over the body, 0 to 1
    float shadowScale = 1.0f;

    // idle, move, attack, skill, hit, die / death, and the interface poses (select, victory);
    // any other name moves like idle. `time` runs from 0 to `length`.
    static FigurePose Evaluate(std::string_view animation, float time, float length);
};

} // namespace engine::render
