/*
 * Turns amounts into short texts such as 12.35A and reads such texts back. Both directions share
 * one unit table whose index is the power of 1000, so index times 3 is the decimal exponent.
 * Formatting works on the number's decimal digits; reading tries a plain number first and then
 * splits off a unit. A text carries just the digits shown, so a round trip loses precision: 12345
 * becomes 12.35A, which reads as 12350.
 */
#include "core/DigitExtension.h"

#include "core/Culture.h"
#include "core/EditorDebug.h"
#include "core/NetFormat.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace
{

// Slot 0 stays empty for amounts without a unit, 1 to 26 take A to Z, and 27 to 102 take AA to CX,
// where the array's size ends the nested loops.
std::array<std::string, 103> MakeUnits()
{
    std::array<std::string, 103> units;
    std::size_t i = 1;
    for (char c = 'A'; c <= 'Z'; ++c)
        units[i++] = std::string(1, c);
    for (char first = 'A'; i < units.size(); ++first)
        for (char second = 'A'; second <= 'Z' && i < units.size(); ++second)
            units[i++] = std::string{first, second};
    return units;
}

} // namespace

const std::array<std::string, 103>& DigitExtension::CurrencyUnits()
{
    static const std::array<std::string, 103> units = MakeUnits();
    return units;
}

std::string DigitExtension::ToCurrencyString(double number)
{
    return Format(number, false);
}

std::string DigitExtension::ToCurrencyStringZeroPoint(double number)
{
    return Format(number, true);
}

std::string DigitExtension::Format(double number, bool zeroPoint)
{
    // Not-a-number fails both comparisons and so goes on to its own check below.
    if (-1.0 < number && number < 1.0)
        return "0";
    if (std::isinf(number))
        return "Infinity";
    if (std::isnan(number))
    {
        EditorDebug::LogWarning(NetFormat::Composite("Failed - ToCurrencyString({0})", {number}));
        return "0";
    }

    // The number to 7 digits, as "E6" writes it: its exponent picks the unit and its digits are
    // what we show. Both roundings start from the one reading of the number's digits.
    NetFormat::Digits digits = NetFormat::Significant(number);
    NetFormat::Digits shown = digits;
    NetFormat::Round(shown, 7);
    const int exponent = shown.scale - 1;
    std::string text;
    if (exponent < 3)
    {
        const int decimals = zeroPoint ? 0 : 1;
        NetFormat::Round(digits, digits.scale + decimals);
        NetFormat::AppendFixed(text, digits, decimals);
        return text;
    }

    // The 7 digits in the unit's group of three, to two decimals, ".00" dropped.
    shown.scale = 1 + exponent % 3;
    // For 12345 the exponent is 4, so scale becomes 2 and four digits stay: 12.35, with unit index
    // 4 / 3 = 1, A.
    NetFormat::Round(shown, shown.scale + 2);
    NetFormat::AppendFixed(text, shown, 2);
    if (const std::size_t zeros = text.find(".00"); zeros != std::string::npos)
        text.erase(zeros, 3);
    // The largest double has exponent 308, and 308 / 3 is 102, the table's last index.
    text += CurrencyUnits()[static_cast<std::size_t>(exponent / 3)];
    return text;
}

double DigitExtension::ToCurrencyDouble(std::string_view currencyString)
{
    // This also reads back "Infinity", which has no digit for the search below.
    if (const std::optional<double> plain = Culture::ParseDouble(currencyString))
        return *plain;
    const std::size_t lastDigit = currencyString.find_last_of("0123456789");
    if (lastDigit == std::string_view::npos)
        throw std::invalid_argument("Failed currency string");
    const std::string_view numberPart = currencyString.substr(0, lastDigit + 1);
    const std::string_view unit = currencyString.substr(lastDigit + 1);
    const auto& units = CurrencyUnits();
    // The match is exact: a lower-case unit, or a space before or after it, is unknown.
    const auto found = std::find(units.begin(), units.end(), unit);
    if (found == units.end())
        throw std::invalid_argument("Failed currency string");
    const auto index = static_cast<int>(found - units.begin());
    // The number in E notation, written on the stack: the combat-power toast reads two of these at
    // every change of the power.
    std::array<char, 64> scientific{};
    const auto written =
        fmt::format_to_n(scientific.data(), scientific.size(), "{}E+{}", numberPart, 3 * index);
    // written.size is the full length even when the buffer cut the text, so a longer text is built
    // again as a string.
    const std::optional<double> value =
        written.size <= scientific.size()
            ? Culture::ParseDouble(std::string_view(scientific.data(), written.size))
            : Culture::ParseDouble(NetFormat::Composite("{0}E+{1}", {numberPart, 3 * index}));
    // Catches bad text before the last digit: "x5A" becomes "x5E+3", which is no number.
    if (!value)
        throw std::invalid_argument("Failed currency string");
    return *value;
}
