#pragma once

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf16.h"

namespace testing_support
{

// Text metrics for tests: every code point advances half the font size (CJK a full size), lines
// are 1.25 sizes apart with an ascent of 0.8, so expected sizes are easy to work out by hand.
class FixedAdvanceFontMetrics final : public engine::ui::FontMetrics
{
public:
    float MeasureWidth(std::string_view utf8, float fontSize) const override
    {
        float w = 0.0f;
        for (std::size_t i = 0; i < utf8.size();)
            w += engine::ui::TextLayout::BreaksAnywhere(engine::ui::Utf16::Next(utf8, i)) ? fontSize
                                                                                          : fontSize * 0.5f;
        return w;
    }
    float LineHeight(float fontSize) const override { return fontSize * 1.25f; }
    float Ascent(float fontSize) const override { return fontSize * 0.8f; }
    bool HasGlyph(char32_t codePoint) const override { return codePoint != 0xFFFD; }
};

} // namespace testing_support
