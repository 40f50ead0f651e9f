#pragma once

#include "engine/ui/TextRun.h"

#include <vector>

namespace engine::ui
{

// One laid-out line of a label: its runs left to right, its width and its baseline (local y).
struct TextLine
{
    std::vector<TextRun> runs;
    float width = 0.0f;
    float baseline = 0.0f;
};

} // namespace engine::ui
