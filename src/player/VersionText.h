#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Dotted application versions ("1.2.10"), compared number by number.
class VersionText
{
public:
    // The numbers of a version; nothing when a part is empty or not all decimal digits, or too large.
    static std::optional<std::vector<std::int64_t>> Parse(std::string_view text);
    // Below, equal or above zero as a is older than, the same as or newer than b; missing trailing
    // numbers count as 0, so 1.2 and 1.2.0 are the same version.
    static int Compare(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b);
};
