#pragma once

#include "engine/Color.h"

#include <string>

// How a grade is shown: its sign, its colour and the sign as rich text in that colour.
struct TraitGradeSignAttribute
{
    TraitGradeSignAttribute() = default;
    // Builds ColorName as "<color=#RRGGBB>" + name + "</color>" from the colour (alpha left out).
    TraitGradeSignAttribute(std::string name, engine::Color color);

    std::string Name;
    std::string ColorName;
    engine::Color ColorCode;
};
