#include "engine/JsonText.h"

#include "engine/QuotedText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <utility>

namespace engine
{

namespace
{
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t byte)
{
    const auto upTo = text.substr(0, std::min(byte, text.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(upTo.begin(), upTo.end(), '\n'));
    const std::size_t lastBreak = upTo.rfind('\n');
    const std::size_t column =
        lastBreak == std::string_view::npos ? upTo.size() : upTo.size() - lastBreak - 1;
    return {line, column + 1};
}

// The byte where nesting first goes deeper than the limit; npos when it never does. Brackets inside
// strings do not count.
std::size_t TooDeepAt(std::string_view text, int limit)
{
    // Bracket kinds are not matched here. A surplus closer can take the depth below zero, but the
    // parser rejects the text at that point anyway.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            // With a limit of 256 the 257th open bracket is the one reported.
            if (++depth > limit)
                return i;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return std::string_view::npos;
}

// The text without the whitespace between its tokens, so the reader goes over each byte of it once
// (most of a pretty-printed file is indentation). A run of whitespace between two bare tokens (a
// number or a word) stays one space, so no two tokens run together and the text reads as the same
// tokens. False, leaving `out` unfinished, for a text that holds a NUL or nests deeper than `limit`:
// those are reported from the text as it stands.
enum class Byte : std::uint8_t
{
    Bare,
    Space,
    Quote,
    Open,
    Close,
    Mark, // : and ,
    Nul,
};

constexpr std::array<Byte, 256> kBytes = []
{
    std::array<Byte, 256> bytes{};
    for (const unsigned char c : {' ', '\n', '\r', '\t'})
        bytes[c] = Byte::Space;
    bytes['"'] = Byte::Quote;
    bytes['['] = bytes['{'] = Byte::Open;
    bytes[']'] = bytes['}'] = Byte::Close;
    bytes[':'] = bytes[','] = Byte::Mark;
    bytes[0] = Byte::Nul;
    return bytes;
}();

// Within a string: the bytes that are not simply copied (the closing quote is looked for apart).
constexpr std::array<bool, 256> kInString = []
{
    std::array<bool, 256> bytes{};
    bytes['\\'] = bytes[0] = true;
    return bytes;
}();

Byte KindOf(char c)
{
    return kBytes[static_cast<unsigned char>(c)];
}

bool Compact(std::string_view text, int limit, std::string& out)
{
    // Written through a pointer into room for the whole text: the compacted text is never longer.
    out.resize(text.size());
    char* const begin = out.data();
    char* w = begin;
    int depth = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end)
    {
        const char c = *p;
        switch (KindOf(c))
        {
        case Byte::Space:
        {
            // Indentation comes in long runs of spaces: eight at a time.
            constexpr std::uint64_t kSpaces = 0x2020202020202020u;
            while (p != end)
            {
                if (std::uint64_t eight; end - p >= 8 && (std::memcpy(&eight, p, 8), eight == kSpaces))
                    p += 8;
                else if (KindOf(*p) == Byte::Space)
                    ++p;
                else
                    break;
            }
            if (p != end && w != begin && KindOf(w[-1]) == Byte::Bare && KindOf(*p) == Byte::Bare)
                *w++ = ' ';
            continue;
        }
        case Byte::Quote:
            *w++ = *p++;
            while (p != end && *p != '"')
            {
                if (kInString[static_cast<unsigned char>(*p)])
                {
                    if (*p == '\0')
                        return false;
                    if (p + 1 != end) // an escape: the byte after the backslash is taken as it is
                        *w++ = *p++;
                }
                *w++ = *p++;
            }
            if (p != end)
                *w++ = *p++;
            continue;
        case Byte::Open:
            if (++depth > limit)
                return false;
            break;
        case Byte::Close:
            --depth;
            break;
        case Byte::Nul:
            return false;
        case Byte::Bare:
        case Byte::Mark:
            break;
        }
        *w++ = c;
        ++p;
    }
    out.resize(static_cast<std::size_t>(w - begin));
    return true;
}

template <typename Json>
JsonText::Result<Json> ParseAs(std::string_view text, std::string_view source, std::size_t maxBytes)
{
    JsonText::Result<Json> parsed;
    if (text.size() <= maxBytes)
    {
        // Most texts are sound: read them compacted, and a failing one again as it stands, whose
        // lines and columns the message gives.
        std::string compact;
        if (Compact(text, JsonText::kMaxDepth, compact))
        {
            try
            {
                parsed.value = Json::parse(compact);
                return parsed;
            }
            catch (const nlohmann::json::exception&)
            {
            }
        }
    }
    const std::string where = QuotedText::Of(source);
    if (text.size() > maxBytes)
    {
        parsed.error = fmt::format("invalid JSON in {}: {} bytes, more than the {} allowed", where,
                                   text.size(), maxBytes);
        return parsed;
    }
    // The reader would stop at a NUL and take the text before it for the whole; JSON has none.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    {
        const auto [line, column] = LineAndColumn(text, nul);
        parsed.error = fmt::format("invalid JSON in {} at line {}, column {} (byte {}): a NUL character",
                                   where, line, column, nul + 1);
        return parsed;
    }
    if (const std::size_t deep = TooDeepAt(text, JsonText::kMaxDepth); deep != std::string_view::npos)
    {
        const auto [line, column] = LineAndColumn(text, deep);
        parsed.error =
            fmt::format("invalid JSON in {} at line {}, column {} (byte {}): nested deeper than {} levels",
                        where, line, column, deep + 1, JsonText::kMaxDepth);
        return parsed;
    }
    try
    {
        parsed.value = Json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        const auto [line, column] = LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1);
        // The library's own text counts lines differently; keep only its description.
        std::string_view detail = e.what();
        if (const auto at = detail.find("column "); at != std::string_view::npos)
            if (const auto colon = detail.find(": ", at); colon != std::string_view::npos)
                detail.remove_prefix(colon + 2);
        parsed.value = nullptr;
        parsed.error = fmt::format("invalid JSON in {} at line {}, column {} (byte {}): parse error: {}",
                                   where, line, column, e.byte, QuotedText::Of(detail, 200));
    }
    catch (const nlohmann::json::exception& e)
    {
        // Out-of-range numbers and the like carry no position.
        parsed.value = nullptr;
        parsed.error = fmt::format("invalid JSON in {}: {}", where, QuotedText::Of(e.what(), 200));
    }
    return parsed;
}

} // namespace

JsonText::Parsed JsonText::Parse(std::string_view text, std::string_view source, std::size_t maxBytes)
{
    return ParseAs<nlohmann::json>(text, source, maxBytes);
}

JsonText::OrderedParsed JsonText::ParseOrdered(std::string_view text, std::string_view source,
                                               std::size_t maxBytes)
{
    return ParseAs<OrderedJson>(text, source, maxBytes);
}

} // namespace engine
