#pragma once

#include "engine/Vector2.h"
#include "engine/render/Vertex.h"

#include <string>

namespace engine::render
{

// One line of text: the back end shapes it with the font chain and draws its glyphs from an
// atlas. Layout (wrapping, alignment) is the caller's, measured through the same font metrics.
struct TextRun
{
    std::string text;    // UTF-8
    float fontSize = 16; // pixel size in target pixels
    Vector2 origin;      // left end of the baseline, target pixels
    Color32 color;
    Color32 outlineColor{0, 0, 0, 255};
    float outlineWidth = 0; // target pixels; 0: none
};

} // namespace engine::render
