#include "engine/QuotedText.h"

#include <fmt/format.h>

namespace engine
{

namespace
{
void AppendEscaped(std::string& out, std::string_view text, bool keepLineBreaks)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        // A C1 control in UTF-8 is C2 80 to C2 9F; terminals read several of them as escapes.
        if (c == 0xC2 && i + 1 < text.size())
        {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
            {
                out += fmt::format("\\u{:04X}", next);
                ++i;
                continue;
            }
        }
        if (c == '\n' && keepLineBreaks)
            out += '\n';
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02X}", c);
        else
            out += static_cast<char>(c);
    }
}
} // namespace

std::string QuotedText::Of(std::string_view text, std::size_t shownBytes)
{
    std::string out;
    if (text.size() <= shownBytes)
    {
        AppendEscaped(out, text, false);
        return out;
    }
    std::size_t cut = shownBytes;
    // Back to the start of a UTF-8 character, so the prefix stays well formed.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    AppendEscaped(out, text.substr(0, cut), false);
    out += fmt::format("... ({} bytes)", text.size());
    return out;
}

std::string QuotedText::Escape(std::string_view text, bool keepLineBreaks)
{
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text, keepLineBreaks);
    return out;
}

} // namespace engine
