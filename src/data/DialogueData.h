#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One line of a tutorial or event dialogue: who speaks, what, and how the box looks.
struct DialogueData
{
    DialogueData(int32_t index, const RawRow& row);

    int32_t Index;
    std::string PortraitPath;
    // Where the portrait stands (anchored position), from "x|y".
    engine::Vector2 Coord;
    int32_t NameKey;
    int32_t TextKey;
    std::string BackgroundPath;
    // From "r|g|b|a", each 0 to 1.
    engine::Color BackgroundColor;
};

} // namespace Data
