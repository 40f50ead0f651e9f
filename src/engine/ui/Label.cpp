/*
 * Lays out rich text into positioned, coloured lines and measures it for layout, working only when
 * someone reads the result. Setters mark spans, lines or cached sizes as stale; lines() then
 * parses, breaks, trims, aligns and colours as needed and raises graphicUpdated. Preferred sizes
 * are measured apart from the drawn lines and cached. All labels share one font metrics pointer,
 * and a generation count tells each label that its measurements are out of date.
 */
#include "engine/ui/Label.h"

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf16.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

namespace
{
// A rough stand-in until the real fonts are set: wide characters take a full em.
class EstimatedMetrics final : public FontMetrics
{
public:
    float MeasureWidth(std::string_view utf8, float fontSize) const override
    {
        float w = 0.0f;
        // Next moves i past a whole character, so the loop has no step of its own. At size 20, two
        // narrow characters and a wide one measure 11 + 11 + 20 = 42.
        for (std::size_t i = 0; i < utf8.size();)
            w += (TextLayout::BreaksAnywhere(Utf16::Next(utf8, i)) ? 1.0f : 0.55f) * fontSize;
        return w;
    }
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
    float Ascent(float fontSize) const override { return fontSize * 0.95f; }
    bool HasGlyph(char32_t) const override { return true; }
};

// Returned by reference so that SetFontMetrics can assign it. The pointer is not owned: the
// metrics must outlive their use here. Null selects the estimate.
const FontMetrics*& Current()
{
    static const FontMetrics* current = nullptr;
    return current;
}

// Counts the changes of metrics: lines measured before one are measured again.
int& MetricsGeneration()
{
    static int generation = 0;
    return generation;
}
} // namespace

// Labels are not told; each compares generations when next read. Setting the same pointer again
// counts as no change, even if its measurements have changed inside.
void Label::SetFontMetrics(const FontMetrics* metrics)
{
    if (Current() != metrics)
        ++MetricsGeneration();
    Current() = metrics;
}

void Label::RemeasureAfterNewMetrics() const
{
    if (metricsGeneration_ == MetricsGeneration())
        return;
    metricsGeneration_ = MetricsGeneration();
    linesDirty_ = true;
    // Negative marks both sizes as unmeasured. The spans stay, since parsing does not depend on
    // the font.
    preferredWidth_ = preferredHeightWidth_ = -1.0f;
}

const FontMetrics& Label::fontMetrics()
{
    static const EstimatedMetrics estimated;
    return Current() ? *Current() : estimated;
}

// For changes that affect measured size. Alignment and overflow only rearrange lines within the
// rectangle, so their setters leave spans and cached sizes alone.
void Label::Changed()
{
    spansDirty_ = linesDirty_ = true;
    preferredWidth_ = preferredHeightWidth_ = -1.0f;
    SetVerticesDirty();
    SetLayoutDirty();
    QueueRefresh();
}

void Label::SetText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed();
}

std::string Label::plainText() const
{
    return RichText::Plain(text_, richText_);
}

void Label::SetFontSize(float size)
{
    if (size == fontSize_)
        return;
    fontSize_ = size;
    Changed();
}

void Label::SetFont(std::string font)
{
    font_ = std::move(font);
    Changed();
}

void Label::SetRichText(bool on)
{
    if (on == richText_)
        return;
    richText_ = on;
    Changed();
}

void Label::SetOutlineColor(Color color)
{
    outlineColor_ = color;
    SetVerticesDirty();
}

void Label::SetOutlineWidth(float width)
{
    outlineWidth_ = width;
    SetVerticesDirty();
}

void Label::SetAlignment(TextAlignment alignment)
{
    alignment_ = alignment;
    linesDirty_ = true;
    QueueRefresh();
}

void Label::SetWordWrapping(bool on)
{
    if (on == wordWrapping_)
        return;
    wordWrapping_ = on;
    Changed();
}

void Label::SetOverflow(TextOverflow overflow)
{
    overflow_ = overflow;
    linesDirty_ = true;
    QueueRefresh();
}

void Label::SetLineSpacing(float spacing)
{
    lineSpacing_ = spacing;
    Changed();
}

float Label::lineHeight() const
{
    return fontMetrics().LineHeight(fontSize_) + lineSpacing_;
}

// Wrapping, trimming and alignment all depend on the rectangle. The preferred height needs no
// reset, as it is cached together with its width.
void Label::OnRectTransformDimensionsChange()
{
    Graphic::OnRectTransformDimensionsChange();
    linesDirty_ = true;
    QueueRefresh();
}

void Label::RefreshVisuals()
{
    // Only a listener needs the lines now; drawing rebuilds them when it reads them.
    if (graphicUpdated.Count() != 0 && (linesDirty_ || linesColor_ != drawColor()))
        (void)lines();
}

// Marks the lines stale even when they are current, so listeners of graphicUpdated are called each
// time.
void Label::ForceMeshUpdate()
{
    linesDirty_ = true;
    (void)lines();
}

void Label::PopulateMesh(std::vector<UIVertex>&) const
{
    // Text is drawn from lines(); a label has no quads of its own.
}

// The reference points to the label's own storage, which the next rebuild overwrites.
const std::vector<TextLine>& Label::lines() const
{
    RemeasureAfterNewMetrics();
    if (linesDirty_)
        Rebuild();
    else if (linesColor_ != drawColor())
        Recolor();
    else
        return lines_;
    // Raised after the flags and colour are settled, so a listener that calls lines() gets the
    // finished lines instead of starting another rebuild.
    graphicUpdated.Raise();
    return lines_;
}

void Label::Recolor() const
{
    const Color base = drawColor();
    for (TextLine& line : lines_)
        for (TextRun& run : line.runs)
        {
            const RichText::Span& s = spans_[static_cast<std::size_t>(run.span)];
            // A span with its own colour keeps it but fades with the label: alpha 0.8 under a
            // label alpha of 0.5 becomes 0.4.
            run.color = s.colored ? Color{s.color.r, s.color.g, s.color.b, s.color.a * base.a} : base;
        }
    linesColor_ = base;
}

void Label::Rebuild() const
{
    if (spansDirty_)
    {
        RichText::Parse(text_, richText_, spans_);
        spansDirty_ = false;
    }
    const Rect r = rectTransform().rect();
    const FontMetrics& m = fontMetrics();
    TextLayout::Break(spans_, m, fontSize_, wordWrapping_, r.width, lines_);
    const float lh = lineHeight();

    if (overflow_ != TextOverflow::Overflow)
    {
        // Whole lines only: a height of 100 with lines of 24 fits 4. The 0.01 keeps rounding from
        // losing a line that fits exactly, and max stops a negative height from becoming a huge
        // unsigned count.
        const auto fits = static_cast<std::size_t>(std::max(0.0f, std::floor((r.height + 0.01f) / lh)));
        const bool cut = lines_.size() > fits;
        if (cut)
            lines_.resize(fits);
        if (overflow_ == TextOverflow::Ellipsis)
        {
            const float dots = m.MeasureWidth("\u2026", fontSize_);
            for (std::size_t i = 0; i < lines_.size(); ++i)
            {
                TextLine& line = lines_[i];
                // Dots go on the last kept line when lines below it were cut, and on any line
                // wider than the rectangle.
                if (!(cut && i + 1 == lines_.size()) && line.width <= r.width + 0.01f)
                    continue;
                // Drop characters from the end until the dots fit.
                while (!line.runs.empty() && line.width + dots > r.width + 0.01f)
                {
                    TextRun& run = line.runs.back();
                    // Finds where the last character starts by walking from the front, since UTF-8
                    // characters vary in length; cutting a single byte could split one.
                    std::size_t last = 0;
                    for (std::size_t p = 0; p < run.text.size();)
                    {
                        last = p;
                        Utf16::Next(run.text, p);
                    }
                    run.text.resize(last);
                    // The shortened run is measured again as a whole, and the line shrinks by the
                    // difference so that the loop test stays true to the text.
                    const float w = run.text.empty() ? 0.0f : m.MeasureWidth(run.text, fontSize_);
                    line.width -= run.width - w;
                    run.width = w;
                    if (run.text.empty())
                        line.runs.pop_back();
                }
                TextRun dotsRun;
                dotsRun.text = "\u2026";
                // Run positions are still relative to the line start here. The alignment below
                // shifts the dots along with the rest, so trimming must come first.
                dotsRun.x = line.width;
                dotsRun.width = dots;
                dotsRun.span = line.runs.empty() ? 0 : line.runs.back().span;
                line.runs.push_back(std::move(dotsRun));
                line.width += dots;
            }
        }
    }

    const auto a = static_cast<int>(alignment_);
    // The alignment value counts along rows of three: 5 gives column 2 (right) and row 1 (middle).
    const int column = a % 3, row = a / 3;
    const float total = static_cast<float>(lines_.size()) * lh;
    // Uses the lines left after trimming. In a rectangle centred on 0, two lines of 24 make 48 and
    // start at 24; with an ascent of 19 the baselines are 5 and -19.
    const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total * 0.5f : r.yMin() + total;
    const float ascent = m.Ascent(fontSize_);
    for (std::size_t i = 0; i < lines_.size(); ++i)
    {
        TextLine& line = lines_[i];
        const float x0 = column == 0   ? r.xMin()
                         : column == 1 ? r.center().x - line.width * 0.5f
                                       : r.xMax() - line.width;
        for (TextRun& run : line.runs)
            run.x += x0;
        line.baseline = top - static_cast<float>(i) * lh - ascent;
    }
    // Dots on an emptied line point to span 0, so at least one span must exist before Recolor
    // looks it up.
    if (spans_.empty())
        spans_.emplace_back();
    Recolor();
    linesDirty_ = false;
}

// Measures any text with this label's settings without touching its drawn lines. The unnamed
// height has no effect, and a width that is not finite turns wrapping off.
Vector2 Label::GetPreferredValues(std::string_view text, float width, float) const
{
    // Kept from one measure to the next, so that measuring again allocates nothing.
    thread_local std::vector<RichText::Span> spans;
    thread_local std::vector<TextLine> lines;
    RichText::Parse(text, richText_, spans);
    TextLayout::Break(spans, fontMetrics(), fontSize_, wordWrapping_ && std::isfinite(width), width, lines);
    float w = 0.0f;
    for (const TextLine& l : lines)
        w = std::max(w, l.width);
    return {w, static_cast<float>(lines.size()) * lineHeight()};
}

Vector2 Label::GetPreferredValues(float width, float height) const
{
    return GetPreferredValues(text_, width, height);
}

float Label::preferredWidth() const
{
    RemeasureAfterNewMetrics();
    if (preferredWidth_ < 0.0f)
        preferredWidth_ = GetPreferredValues(kUnlimited, kUnlimited).x;
    return preferredWidth_;
}

// Depends on the current width through wrapping, so widths must be laid out before heights are
// asked for. The result is reused until the width, the content or the metrics change.
float Label::preferredHeight() const
{
    RemeasureAfterNewMetrics();
    const float width = rectTransform().rect().width;
    if (preferredHeightWidth_ != width)
    {
        preferredHeight_ = GetPreferredValues(width, kUnlimited).y;
        preferredHeightWidth_ = width;
    }
    return preferredHeight_;
}

} // namespace engine::ui
