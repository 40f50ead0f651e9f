#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing numbers, booleans and dates the way the game's texts are written: the
// United States English conventions, whatever the machine's locale. Table cells, save texts and
// mail texts all go through here. The parse functions return nothing for text that is not of
// the asked kind, so that each caller can say where the bad text was.
class Culture
{
public:
    // Integers: decimal digits with an optional leading '+' or '-' and white space around;
    // nothing for other text or a value outside the type's range.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<std::uint32_t> ParseUInt(std::string_view text);
    static std::optional<std::uint64_t> ParseULong(std::string_view text);

    // Reals: optional sign, digits with '.' as the decimal point, ',' allowed between the digits
    // before the point, an optional exponent ("1.5e-3", "2E+6"), white space around; also
    // "Infinity", "-Infinity" and "NaN" in any letter case. Values beyond the type's range read
    // as an infinity of the same sign.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    // "True" or "False" in any letter case, white space around.
    static std::optional<bool> ParseBool(std::string_view text);
    static std::string_view FormatBool(bool value);

    // Dates, always UTC. Reads the general form "M/d/yyyy h:mm:ss tt" ("3/7/2024 4:05:09 PM") and
    // its relatives: the date alone, the time without seconds, with fractions of a second or in
    // 24-hour form, the year first ("2024/3/7", "2024-03-07"), the ISO form with 'T' and an
    // optional 'Z' or offset from UTC. A two-digit year reads as 1930 to 2029.
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    // The general form, to the second, fractions dropped: "3/7/2024 4:05:09 PM".
    static std::string FormatDateTime(DateTime value);
    // The day alone as "yyyy-MM-dd".
    static std::string FormatIsoDate(DateTime value);
};
