#pragma once

#include "engine/Color.h"

#include <string>

namespace engine::ui
{

// A piece of one line in one style: UTF-8 text (no tags) drawn from x on the line's baseline,
// in local rectangle units.
struct TextRun
{
    std::string text;
    Color color;
    float x = 0.0f;
    float width = 0.0f;
    bool bold = false;
    bool italic = false;
    int span = 0; // index of the markup span it came from
};

} // namespace engine::ui
