/*
 * Turns dotted text into a list of numbers, then compares two such lists from the left. Parse
 * either returns every part or nothing, never a partial list.
 */
#include "player/VersionText.h"

#include <algorithm>
#include <charconv>

std::optional<std::vector<std::int64_t>> VersionText::Parse(std::string_view text)
{
    std::vector<std::int64_t> numbers;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Also refuses "1..2" and a trailing dot, and a minus sign, which from_chars would accept.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Digits alone can still overflow 64 bits, which from_chars reports as an error.
        if (error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        numbers.push_back(value);
        if (dot == std::string_view::npos)
            return numbers;
        start = dot + 1;
    }
}

int VersionText::Compare(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b)
{
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::int64_t x = i < a.size() ? a[i] : 0;
        const std::int64_t y = i < b.size() ? b[i] : 0;
        // The first difference decides: 1.10 is newer than 1.9 because 10 exceeds 9.
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
