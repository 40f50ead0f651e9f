/*
 * Turns option text into a number or nothing, using from_chars, which ignores the locale and skips
 * no leading spaces. The public methods share Parse for the syntax and add their own range checks.
 */
#include "engine/OptionNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace engine
{

namespace
{
template <typename T>
std::optional<T> Parse(std::string_view text, std::chars_format format = std::chars_format::general)
{
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), end, value, format);
    else
        result = std::from_chars(text.data(), end, value);
    // The end pointer must be reached, so "12x" is refused although 12 was read; a value too large
    // for T sets ec and is refused too.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<std::int64_t> OptionNumber::Whole(std::string_view text, std::int64_t min, std::int64_t max)
{
    const auto value = Parse<std::int64_t>(text);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> OptionNumber::Unsigned(std::string_view text, std::uint64_t max)
{
    // from_chars takes no sign for unsigned types, so "-1" cannot wrap.
    const auto value = Parse<std::uint64_t>(text);
    if (!value || *value > max)
        return std::nullopt;
    return value;
}

std::optional<double> OptionNumber::Real(std::string_view text, double above, double max)
{
    // "inf" and "nan" are words, not numbers of minutes.
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::nullopt;
    // from_chars accepts a leading minus but no plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto value = Parse<double>(text);
    // The lower bound is exclusive and the upper inclusive: with above 0 and max 10, "0" fails and
    // "10" passes.
    if (!value || !std::isfinite(*value) || !(*value > above) || *value > max)
        return std::nullopt;
    return value;
}

} // namespace engine
