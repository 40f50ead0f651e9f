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
    if (-1.0 < number && number < 1.0)
        return "0";
    if (std::isinf(number))
        return "Infinity";

    // The exponent of the 7-digit scientific form picks the unit; its mantissa, already rounded
    // to 7 digits, is what we show.
    const std::string scientific = NetFormat::Format(number, "E6");
    const std::size_t plus = scientific.find('+');
    if (plus == std::string::npos)
    {
        EditorDebug::LogWarning(NetFormat::Composite("Failed - ToCurrencyString({0})", {number}));
        return "0";
    }
    const std::string_view exponentText = std::string_view(scientific).substr(plus + 1);
    const std::optional<int> exponent = Culture::ParseInt(exponentText);
    if (!exponent)
    {
        EditorDebug::LogWarning(NetFormat::Composite("Failed - ToCurrencyString({0}) : partsSplit[1] = {1}",
                                                     {number, exponentText}));
        return "0";
    }

    if (*exponent < 3)
        return NetFormat::Format(number, zeroPoint ? "F0" : "F1");

    const std::string_view mantissaText = std::string_view(scientific).substr(0, scientific.find('E'));
    const double mantissa = Culture::ParseDouble(mantissaText).value_or(0.0);
    std::string text = NetFormat::Format(mantissa * std::pow(10.0, *exponent % 3), "F");
    if (const std::size_t zeros = text.find(".00"); zeros != std::string::npos)
        text.erase(zeros, 3);
    return text + CurrencyUnits()[static_cast<std::size_t>(*exponent / 3)];
}

double DigitExtension::ToCurrencyDouble(std::string_view currencyString)
{
    if (const std::optional<double> plain = Culture::ParseDouble(currencyString))
        return *plain;
    const std::size_t lastDigit = currencyString.find_last_of("0123456789");
    if (lastDigit == std::string_view::npos)
        throw std::invalid_argument("Failed currency string");
    const std::string_view numberPart = currencyString.substr(0, lastDigit + 1);
    const std::string_view unit = currencyString.substr(lastDigit + 1);
    const auto& units = CurrencyUnits();
    const auto found = std::find(units.begin(), units.end(), unit);
    if (found == units.end())
        throw std::invalid_argument("Failed currency string");
    const auto index = static_cast<int>(found - units.begin());
    // The number in E notation, written on the stack: the combat-power toast reads two of these at
    // every change of the power.
    std::array<char, 64> scientific{};
    const auto written =
        fmt::format_to_n(scientific.data(), scientific.size(), "{}E+{}", numberPart, 3 * index);
    const std::optional<double> value =
        written.size <= scientific.size()
            ? Culture::ParseDouble(std::string_view(scientific.data(), written.size))
            : Culture::ParseDouble(NetFormat::Composite("{0}E+{1}", {numberPart, 3 * index}));
    if (!value)
        throw std::invalid_argument("Failed currency string");
    return *value;
}
