/*
 * Turns JSON text into either a value or an error message that names the source. Both public
 * functions share ParseAs and differ only in the tree type they build. Size, NUL bytes and nesting
 * are checked in that order before the parser runs, and the first failure ends the work. A failed
 * result holds a null value and a non-empty error, which is what Ok tests.
 */
#include "engine/JsonText.h"

#include "engine/QuotedText.h"

#include <algorithm>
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

template <typename Json>
JsonText::Result<Json> ParseAs(std::string_view text, std::string_view source, std::size_t maxBytes)
{
    JsonText::Result<Json> parsed;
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
        // The offset is shown one-based, as the parser's own positions are.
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
    // parse_error derives from the library's general exception, so its handler must come first or
    // the position would be lost.
    try
    {
        parsed.value = Json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // The library counts bytes from 1; the test for 0 stops the unsigned subtraction from
        // wrapping.
        const auto [line, column] = LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1);
        // The library's own text counts lines differently; keep only its description.
        std::string_view detail = e.what();
        // Cuts through the first ": " after "column ", which ends the library's own position. If
        // either mark is missing the whole text is kept.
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
