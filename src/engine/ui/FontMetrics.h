#pragma once

#include <string_view>

namespace engine::ui
{

// Measures text for layout. The same metrics serve the window and headless runs, so wrapping and
// preferred sizes never depend on the back end. Sizes are in canvas pixels.
class FontMetrics
{
public:
    virtual ~FontMetrics() = default;

    // Width of a run of UTF-8 text on one line, shaped as the drawing shapes it.
    virtual float MeasureWidth(std::string_view utf8, float fontSize) const = 0;
    // Distance between two baselines.
    virtual float LineHeight(float fontSize) const = 0;
    // Height above the baseline.
    virtual float Ascent(float fontSize) const = 0;
    // False when no font of the chain has a glyph for the code point.
    virtual bool HasGlyph(char32_t codePoint) const = 0;
};

} // namespace engine::ui
