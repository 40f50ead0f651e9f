#pragma once

#include <array>
#include <string>
#include <string_view>

// Amounts on screen: at most a few digits and a unit of letters per power of 1000 ("", "A" for
// thousands, "B" for millions, ... "Z", "AA" ... "CX" for 10^306), and the reading back of such
// texts.
class DigitExtension
{
public:
    // Index = decimal exponent / 3.
    static const std::array<std::string, 103>& CurrencyUnits();

    // "0" strictly between -1 and 1; below 1000 one decimal ("999.0"); from 1000 on the value in
    // its power-of-1000 group with two decimals, ".00" dropped, and the unit ("1.50A", "12.35A",
    // "1B"); "Infinity" for either infinity; "0" (and a debug warning) for not-a-number.
    static std::string ToCurrencyString(double number);
    // The same, without decimals below 1000 ("999").
    static std::string ToCurrencyStringZeroPoint(double number);
    // The amount a text shows: a plain number ("1,500.5", "2e3") or a number with a unit
    // ("1.23B", "-2.50A"). Throws std::invalid_argument("Failed currency string") for an unknown
    // unit or a text without a number.
    static double ToCurrencyDouble(std::string_view currencyString);

private:
    static std::string Format(double number, bool zeroPoint);
};
