#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine
{

// The numbers of the command line, read strictly: the whole text, decimal, finite and in range;
// nothing for anything else (no wrapping, no rounding, no "nan").
class OptionNumber
{
public:
    // Digits with an optional leading '-', from min to max.
    static std::optional<std::int64_t> Whole(std::string_view text, std::int64_t min, std::int64_t max);
    // Digits only, from 0 to max.
    static std::optional<std::uint64_t> Unsigned(std::string_view text, std::uint64_t max);
    // A finite decimal number (optional exponent) above `above` and at most `max`.
    static std::optional<double> Real(std::string_view text, double above, double max);
};

} // namespace engine
