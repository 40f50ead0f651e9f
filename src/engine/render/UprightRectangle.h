#pragma once

#include "engine/Vector2.h"
#include "engine/render/PixelRect.h"

namespace engine::render
{

// Whether two triangles (six corners, three for each) make an upright rectangle, and which: every
// corner is one of the rectangle's, each triangle has three of its four, and the two left out lie
// opposite one another, so the halves meet along a diagonal and cover it whole.
bool UprightRectangle(const Vector2 (&corners)[6], PixelRect& rectangle);

} // namespace engine::render
