#pragma once

#include "engine/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui
{

// The label's markup: <color=#RRGGBB>, #RGB, #RRGGBBAA, #RGBA or a colour name, closed by
// </color> (nested colours stack; an unclosed one runs to the end), and <b>, <i>. Anything else
// that looks like a tag stays as text. With tags off the whole text is one plain span.
class RichText
{
public:
    struct Span
    {
        std::string text;
        bool colored = false;
        Color color;
        bool bold = false;
        bool italic = false;
    };

    static void Parse(std::string_view text, bool tags, std::vector<Span>& out);
    // The text without its tags.
    static std::string Plain(std::string_view text, bool tags);
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace engine::ui
