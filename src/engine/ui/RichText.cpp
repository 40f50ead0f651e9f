/*
 * Splits marked-up text into spans of uniform style. Parse scans once, collecting characters in
 * the current span; a recognised tag closes that span and opens another with the new style.
 * Colours nest on a stack, while bold and italic are simple switches. Plain runs the same parse
 * and joins the span texts, so it drops exactly the tags that Parse recognises.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

namespace engine::ui
{

namespace
{
int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}
} // namespace

// Accepts a colour name in any case, or # with 3, 4, 6 or 8 hex digits. On failure out keeps its
// old value, since it is written only after the whole value has been read.
bool RichText::ParseColor(std::string_view v, Color& out)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    static const std::array<std::pair<std::string_view, Color>, 10> kNames{{
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    }};
    if (v.empty())
        return false;
    if (v.front() != '#')
    {
        const std::string name = Lower(v);
        for (const auto& [n, c] : kNames)
            if (n == name)
            {
                out = c;
                return true;
            }
        return false;
    }
    v.remove_prefix(1);
    // Alpha stays 1 when the value has only three or six digits.
    std::array<float, 4> channel{1, 1, 1, 1};
    if (v.size() == 3 || v.size() == 4)
    {
        for (std::size_t i = 0; i < v.size(); ++i)
        {
            const int h = Hex(v[i]);
            if (h < 0)
                return false;
            // Multiplying by 17 repeats the digit: 8 becomes 136, the same as 88 in hex, and f
            // becomes 255, so short and long forms agree.
            channel[i] = static_cast<float>(h * 17) / 255.0f;
        }
    }
    else if (v.size() == 6 || v.size() == 8)
    {
        for (std::size_t i = 0; i < v.size(); i += 2)
        {
            const int hi = Hex(v[i]), lo = Hex(v[i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    }
    else
        return false;
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

void RichText::Parse(std::string_view text, bool tags, std::vector<Span>& out)
{
    // Spans already in `out` are written over, keeping their text's storage, so that parsing a
    // changed text again allocates nothing.
    std::size_t used = 0;
    // Does not advance used, so opening again without text in between reuses the same slot. The
    // reference may dangle once a later call grows out, which is why flush replaces current each
    // time.
    const auto open = [&](bool colored, Color color, bool bold, bool italic) -> Span&
    {
        if (used == out.size())
            out.emplace_back();
        Span& s = out[used];
        s.text.clear();
        s.colored = colored;
        s.color = color;
        s.bold = bold;
        s.italic = italic;
        return s;
    };
    if (!tags)
    {
        if (!text.empty())
        {
            open(false, Color{}, false, false).text.assign(text);
            used = 1;
        }
        out.resize(used);
        return;
    }
    thread_local std::vector<Color> colors;
    // The stack keeps its storage between calls, and a text with an unclosed colour leaves entries
    // behind that must not tint the next one.
    colors.clear();
    // Not counted: one closing tag ends bold or italic however many times it was opened.
    bool bold = false, italic = false;
    Span* current = &open(false, Color{}, false, false);
    auto flush = [&]
    {
        if (!current->text.empty())
            ++used;
        current = &open(!colors.empty(), colors.empty() ? Color::white() : colors.back(), bold, italic);
    };
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == '<')
        {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // Another opening bracket before the closing one means this bracket is plain text, and
            // the later one gets its own chance to start a tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen))
            {
                const std::string tag = Lower(text.substr(i + 1, close - i - 1));
                Color c;
                bool known = true;
                // The value starts 7 past i, after the bracket and the six characters of color=. A
                // value that does not parse leaves the tag unknown, so it is shown as text.
                if (tag.starts_with("color=") && ParseColor(text.substr(i + 7, close - i - 7), c))
                {
                    flush();
                    colors.push_back(c);
                }
                else if (tag == "/color")
                {
                    flush();
                    // Popping brings back the enclosing colour, or the uncoloured state when the
                    // stack is empty. A stray closing tag is still removed from the text.
                    if (!colors.empty())
                        colors.pop_back();
                }
                else if (tag == "b" || tag == "/b")
                    flush(), bold = tag == "b";
                else if (tag == "i" || tag == "/i")
                    flush(), italic = tag == "i";
                else
                    known = false;
                if (known)
                {
                    // The flush before the style change closed the text so far under the old
                    // style. This one finds an empty span and reopens the same slot with the new
                    // style.
                    flush();
                    i = close + 1;
                    continue;
                }
            }
        }
        current->text += text[i];
        ++i;
    }
    flush();
    // Drops the empty span that the last flush opened and those left from an earlier, longer
    // parse; empty text gives no spans.
    out.resize(used);
}

std::string RichText::Plain(std::string_view text, bool tags)
{
    std::vector<Span> spans;
    Parse(text, tags, spans);
    std::string out;
    for (const auto& s : spans)
        out += s.text;
    return out;
}

} // namespace engine::ui
