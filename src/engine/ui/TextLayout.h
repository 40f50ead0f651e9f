#pragma once

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLine.h"

#include <vector>

namespace engine::ui
{

// Breaks styled text into lines: at spaces, at hard line breaks, between CJK characters, and
// inside a word only when the word alone is wider than the line. Runs get x from the line start;
// spaces at a wrap point are dropped. Widths come from the font metrics.
class TextLayout
{
public:
    static void Break(const std::vector<RichText::Span>& spans, const FontMetrics& metrics, float fontSize,
                      bool wrap, float maxWidth, std::vector<TextLine>& out);
    static bool BreaksAnywhere(char32_t codePoint);
};

} // namespace engine::ui
