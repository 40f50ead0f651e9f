/*
 * Turns styled spans into wrapped lines of positioned runs in two passes. Break first cuts the
 * text into words, single spaces and newlines, measures them, then feeds them to a Builder that
 * collects the current line and writes it out with FinishLine. Spaces are held back until a word
 * follows, which is how they vanish at line ends. The item lists and run buffers live in
 * per-thread scratch storage, and lines already in the output are overwritten, so repeated layouts
 * reuse memory.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf16.h"

namespace engine::ui
{

namespace
{
enum class Kind
{
    Word,
    Space,
    Newline,
};

// A half-open range [begin, end) into the text of spans[span]. It holds offsets, not text, so the
// spans must stay unchanged during the break.
struct Item
{
    int span;
    std::size_t begin;
    std::size_t end;
    Kind kind;
    bool glue; // continues the word before it (no break allowed in between)
    float width = 0.0f;
};

// The working lists of a break, kept from one to the next so that breaking a changed text again
// allocates nothing.
struct Scratch
{
    std::vector<Item> items;
    std::vector<Item> line; // pieces of the current line
    std::vector<Item> pendingSpaces;
    // The runs of lines a break dropped, kept for the lines a later break adds (a label's text
    // going from one line to none and back again allocates nothing).
    std::vector<std::vector<TextRun>> spareRuns;
};

// Caps the spare buffers, so dropping a very long text does not hold on to all its run lists.
constexpr std::size_t kSpareRunsKept = 64;

struct Builder
{
    const std::vector<RichText::Span>& spans;
    const FontMetrics& metrics;
    float size;
    // Lines and runs already in `out` are written over, keeping their storage.
    std::vector<TextLine>& out;
    std::vector<Item>& line;
    std::vector<Item>& pendingSpaces;
    std::vector<std::vector<TextRun>>& spareRuns;
    std::size_t lines = 0;
    float lineWidth = 0.0f;
    bool lineHasWord = false;
    bool afterWrap = false; // the current line began at a wrap point

    // The view points into the span's string and copies nothing.
    std::string_view Text(const Item& it) const
    {
        return std::string_view(spans[static_cast<std::size_t>(it.span)].text)
            .substr(it.begin, it.end - it.begin);
    }
    float Measure(const Item& it) const { return metrics.MeasureWidth(Text(it), size); }

    void FinishLine()
    {
        // Past the lines left from the previous layout, a new one is added and given a spare run
        // buffer if there is one.
        if (lines == out.size())
        {
            out.emplace_back();
            if (!spareRuns.empty())
            {
                out.back().runs = std::move(spareRuns.back());
                spareRuns.pop_back();
            }
        }
        TextLine& tl = out[lines++];
        std::size_t runs = 0;
        float x = 0.0f;
        for (const Item& it : line)
        {
            // Items that touch in the same span join into one run: "ab", " " and "cd" become "ab
            // cd". A skipped '\r' leaves a gap in the offsets and so starts a new run.
            if (runs > 0 && lastSpan == it.span && lastEnd == it.begin)
            {
                tl.runs[runs - 1].text += Text(it);
                tl.runs[runs - 1].width += it.width;
            }
            else
            {
                const auto& s = spans[static_cast<std::size_t>(it.span)];
                if (runs == tl.runs.size())
                    tl.runs.emplace_back();
                TextRun& run = tl.runs[runs++];
                run.text.assign(Text(it));
                run.color = Color{};
                run.x = x;
                run.width = it.width;
                run.bold = s.bold;
                run.italic = s.italic;
                run.span = it.span;
            }
            lastEnd = it.end;
            lastSpan = it.span;
            x += it.width;
        }
        // Removes runs left over from a longer line that used this slot before.
        tl.runs.resize(runs);
        tl.width = x;
        tl.baseline = 0.0f;
        line.clear();
        // Spaces still waiting had no word after them, so they are dropped and do not count in the
        // width.
        pendingSpaces.clear();
        lineWidth = 0.0f;
        lineHasWord = false;
        afterWrap = false;
        lastSpan = -1;
    }

    // Puts the waiting spaces in front of the word, so the line's width includes them only once
    // something follows.
    void Add(const Item& it)
    {
        for (const Item& s : pendingSpaces)
        {
            line.push_back(s);
            lineWidth += s.width;
        }
        pendingSpaces.clear();
        line.push_back(it);
        lineWidth += it.width;
        lineHasWord = true;
    }

    std::size_t lastEnd = 0;
    int lastSpan = -1;
};
} // namespace

bool TextLayout::BreaksAnywhere(char32_t c)
{
    // The gap at 0x3130 to 0x318F keeps Hangul compatibility letters together as words. Hangul
    // syllables lie outside these ranges too, so Korean wraps at spaces.
    return (c >= 0x2E80 && c <= 0x9FFF && !(c >= 0x3130 && c <= 0x318F)) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

void TextLayout::Break(const std::vector<RichText::Span>& spans, const FontMetrics& metrics, float fontSize,
                       bool wrap, float maxWidth, std::vector<TextLine>& out)
{
    thread_local Scratch scratch;
    std::vector<Item>& items = scratch.items;
    items.clear();
    bool previousWasWord = false;
    for (std::size_t s = 0; s < spans.size(); ++s)
    {
        const std::string& text = spans[s].text;
        for (std::size_t i = 0; i < text.size();)
        {
            const std::size_t begin = i;
            const char32_t c = Utf16::Next(text, i);
            const int span = static_cast<int>(s);
            if (c == '\r')
                continue;
            if (c == '\n')
            {
                items.push_back({span, begin, i, Kind::Newline, false});
                previousWasWord = false;
            }
            else if (c == ' ' || c == '\t')
            {
                items.push_back({span, begin, i, Kind::Space, false});
                previousWasWord = false;
            }
            else if (BreaksAnywhere(c))
            {
                // Each such character is its own word, and clearing the flag also allows a break
                // before whatever comes next.
                items.push_back({span, begin, i, Kind::Word, false});
                previousWasWord = false;
            }
            else if (previousWasWord && items.back().span == span && items.back().end == begin)
            {
                // Extends the current word while the characters are adjacent in one span.
                items.back().end = i;
            }
            else
            {
                // A word that runs on into another span becomes a new item glued to the last:
                // "foo" followed by bold "bar" gives two items that wrap as one.
                items.push_back({span, begin, i, Kind::Word, previousWasWord});
                previousWasWord = true;
            }
        }
    }
    scratch.line.clear();
    scratch.pendingSpaces.clear();
    Builder b{spans, metrics, fontSize, out, scratch.line, scratch.pendingSpaces, scratch.spareRuns};
    for (Item& it : items)
        it.width = it.kind == Kind::Newline ? 0.0f : b.Measure(it);

    for (std::size_t i = 0; i < items.size();)
    {
        const Item& it = items[i];
        if (it.kind == Kind::Newline)
        {
            b.FinishLine();
            ++i;
            continue;
        }
        if (it.kind == Kind::Space)
        {
            // Spaces opening the text or following a hard break are kept as indentation once a
            // word arrives.
            if (b.lineHasWord || !wrap || !b.afterWrap)
                b.pendingSpaces.push_back(it);
            ++i;
            continue;
        }
        // Items i to j - 1 form one unbreakable group, measured together before deciding where it
        // goes.
        std::size_t j = i + 1;
        float groupWidth = it.width;
        while (j < items.size() && items[j].kind == Kind::Word && items[j].glue)
            groupWidth += items[j++].width;
        float spaces = 0.0f;
        for (const Item& s : b.pendingSpaces)
            spaces += s.width;
        // With maxWidth 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // moves down; a word of 35 fits exactly. The 0.01 absorbs float rounding.
        if (wrap && b.lineHasWord && b.lineWidth + spaces + groupWidth > maxWidth + 0.01f)
        {
            b.FinishLine();
            b.afterWrap = true;
        }
        if (wrap && !b.lineHasWord && groupWidth > maxWidth + 0.01f)
        {
            // A word wider than the line breaks between its characters.
            for (std::size_t k = i; k < j; ++k)
            {
                const std::string& text = spans[static_cast<std::size_t>(items[k].span)].text;
                for (std::size_t p = items[k].begin; p < items[k].end;)
                {
                    const std::size_t start = p;
                    Utf16::Next(text, p);
                    Item piece{items[k].span, start, p, Kind::Word, false};
                    piece.width = b.Measure(piece);
                    // The lineHasWord test puts at least one character on each line, even one
                    // wider than maxWidth. With maxWidth 25 and characters of 10, each line takes
                    // two.
                    if (b.lineHasWord && b.lineWidth + piece.width > maxWidth + 0.01f)
                    {
                        b.FinishLine();
                        b.afterWrap = true;
                    }
                    b.Add(piece);
                }
            }
        }
        else
            for (std::size_t k = i; k < j; ++k)
                b.Add(items[k]);
        i = j;
    }
    // Closes the last line. "a\n" gives two lines, the second empty, while empty text gives none.
    if (!b.line.empty() || !items.empty())
        b.FinishLine();
    // Must run before the resize, which would destroy the run buffers of the surplus lines.
    for (std::size_t i = b.lines; i < out.size() && scratch.spareRuns.size() < kSpareRunsKept; ++i)
        scratch.spareRuns.push_back(std::move(out[i].runs));
    out.resize(b.lines);
}

} // namespace engine::ui
