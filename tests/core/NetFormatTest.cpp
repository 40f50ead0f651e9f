/*
 * Checks number formatting that follows the .NET format strings: standard letters with a
 * precision, custom patterns, and composite texts with numbered items. Tables of value, format and
 * expected text cover the real numbers; floats, integers and composites have checks of their own.
 * The expected texts fix rounding, signs and exponent widths, so a change in any of these shows up
 * as a different string. Formats that do not suit the value must throw.
 */
#include "core/NetFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace
{

// One number, the format applied to it and the exact text expected.
struct RealCase
{
    double value;
    const char* format;
    const char* text;
};

TEST(NetFormat, RealsInStandardFormats)
{
    // The double nearest to 1.005 lies just below it, and plain rounding to two decimals would
    // give 1.00; cutting to 15 digits first restores 1.00500000000000, which then rounds up to
    // 1.01. A negative value that rounds to zero loses its sign, as with -0.4 under F0. R tries 15
    // digits first: 0.1 + 0.2 would read 0.3, which is another double, so 17 digits are written. G
    // switches to an exponent once the whole part needs more digits than the precision, so
    // 12345678 under G7 becomes 1.234568E+07.
    for (const RealCase& c : {
             // Scientific with three exponent digits and a sign.
             RealCase{1234567.0, "E6", "1.234567E+006"},
             RealCase{12345.0, "E6", "1.234500E+004"},
             RealCase{-2500.0, "E6", "-2.500000E+003"},
             RealCase{0.0, "E6", "0.000000E+000"},
             RealCase{999999.5, "E6", "9.999995E+005"},
             RealCase{9999999.5, "E6", "1.000000E+007"},
             RealCase{0.00012345, "e2", "1.23e-004"},
             RealCase{5.0, "E0", "5E+000"},
             RealCase{1e308, "E6", "1.000000E+308"},
             // Fixed: 15 significant digits first, then halves away from zero.
             RealCase{12.345, "F2", "12.35"},
             RealCase{1.005, "F2", "1.01"},
             RealCase{0.125, "F2", "0.13"},
             RealCase{2.5, "F0", "3"},
             RealCase{-2.5, "F0", "-3"},
             RealCase{0.5, "F0", "1"},
             RealCase{0.4, "F0", "0"},
             RealCase{-0.4, "F0", "0"},
             RealCase{-0.001, "F2", "0.00"},
             RealCase{999.96, "F1", "1000.0"},
             RealCase{999.999, "F2", "1000.00"},
             RealCase{1.5, "F", "1.50"},
             RealCase{0.001, "F5", "0.00100"},
             RealCase{0.1, "F20", "0.10000000000000000000"},
             RealCase{123.0, "F0", "123"},
             // General: fixed between 1e-4 and the precision, else two exponent digits.
             RealCase{1e15, "G15", "1E+15"},
             RealCase{123456789012345.0, "G15", "123456789012345"},
             RealCase{1234567890123456.0, "G15", "1.23456789012346E+15"},
             RealCase{1234567890123445.0, "G15", "1.23456789012345E+15"},
             RealCase{0.0001, "G15", "0.0001"},
             RealCase{0.00001, "G15", "1E-05"},
             RealCase{0.1 + 0.2, "G15", "0.3"},
             RealCase{1.0 / 3.0, "G15", "0.333333333333333"},
             RealCase{1.0 / 3.0, "G7", "0.3333333"},
             RealCase{2.0 / 3.0, "G7", "0.6666667"},
             RealCase{1234567.8, "G7", "1234568"},
             RealCase{12345678.0, "G7", "1.234568E+07"},
             RealCase{1.5e-7, "g", "1.5e-07"},
             RealCase{100.0, "", "100"},
             RealCase{-0.0, "", "0"},
             RealCase{1.7976931348623157e308, "G15", "1.79769313486232E+308"},
             RealCase{0.1 + 0.2, "G17", "0.30000000000000004"},
             // Round trip: 15 digits when they read back, else 17.
             RealCase{0.1 + 0.2, "R", "0.30000000000000004"},
             RealCase{0.1, "R", "0.1"},
             RealCase{1.7976931348623157e308, "R", "1.7976931348623157E+308"},
             // Groups, percent, currency.
             RealCase{1234567.891, "N2", "1,234,567.89"},
             RealCase{1234.5, "N0", "1,235"},
             RealCase{-999.5, "N0", "-1,000"},
             RealCase{0.256, "P1", "25.6 %"},
             RealCase{-1234.5, "C", "($1,234.50)"},
             // Symbols whatever the format.
             RealCase{std::numeric_limits<double>::infinity(), "F2", "Infinity"},
             RealCase{-std::numeric_limits<double>::infinity(), "E6", "-Infinity"},
             RealCase{std::numeric_limits<double>::quiet_NaN(), "E6", "NaN"},
         })
        EXPECT_EQ(NetFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NetFormat, RealsInCustomPatterns)
{
    // Two digit places before the point make the exponent give way: 1.0 becomes 10.0e-1, and 1055
    // is 10.55e2, rounded to 10.6e2. A comma after the last digit place divides by a thousand, so
    // 1234567 shows as 1,235. Sections split by semicolons serve positive, negative and zero
    // values; the negative one supplies its own sign, and -0.04 takes the zero section because it
    // rounds to zero at one decimal. E+ writes the exponent's sign in both directions, e- just for
    // negative exponents.
    for (const RealCase& c : {
             // The formula cells write powers with three significant digits, two of them before the point.
             RealCase{1024.0, "#0.0e0", "10.2e2"},
             RealCase{1.0, "#0.0e0", "10.0e-1"},
             RealCase{0.5, "#0.0e0", "50.0e-2"},
             RealCase{0.0, "#0.0e0", "00.0e0"},
             RealCase{std::pow(1.1, 10.0), "#0.0e0", "25.9e-1"},
             RealCase{1055.0, "#0.0e0", "10.6e2"},
             RealCase{-1024.0, "#0.0e0", "-10.2e2"},
             RealCase{3.14159, "0.00", "3.14"},
             RealCase{1.5, "0.##", "1.5"},
             RealCase{2.0, "0.##", "2"},
             RealCase{0.0, "#", ""},
             RealCase{1234567.0, "#,##0", "1,234,567"},
             RealCase{1234567.0, "#,##0,", "1,235"},
             RealCase{12.0, "0000", "0012"},
             RealCase{-5.0, "0;(0)", "(5)"},
             RealCase{0.0, "0.0;-0.0;zero", "zero"},
             RealCase{-0.04, "0.0;-0.0;zero", "zero"},
             RealCase{0.25, "0%", "25%"},
             RealCase{5.0, "'lit'0", "lit5"},
             RealCase{5.0, "\\#0", "#5"},
             RealCase{12345.0, "0.00E+00", "1.23E+04"},
             RealCase{0.000123, "0.0e-0", "1.2e-4"},
         })
        EXPECT_EQ(NetFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

// A float carries about seven reliable digits. Formatting it as a double with 15 would expose the
// binary error, such as 0.100000001490116 for 0.1f.
TEST(NetFormat, FloatsTakeSevenDigits)
{
    EXPECT_EQ(NetFormat::ToString(0.1f), "0.1");
    EXPECT_EQ(NetFormat::ToString(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(NetFormat::ToString(3.4028235e38f), "3.402823E+38");
    EXPECT_EQ(NetFormat::Format(16777216.0f, ""), "1.677722E+07");
    EXPECT_EQ(NetFormat::Format(0.1f, "R"), "0.1");
    // Seven digits would give 16777220, which does not read back as this float, so the round trip
    // format writes more of them.
    EXPECT_EQ(NetFormat::Format(16777216.0f, "R"), "16777216");
    EXPECT_EQ(NetFormat::Format(2.5f, "F0"), "3");
    EXPECT_EQ(NetFormat::Format(1.45f, "F1"), "1.5");
}

TEST(NetFormat, Integers)
{
    EXPECT_EQ(NetFormat::Format(std::int32_t{7}, "D2"), "07");
    // The precision of D counts digits and leaves out the sign, so -5 under D3 is -005. It is a
    // minimum: 123 under D2 is not cut.
    EXPECT_EQ(NetFormat::Format(std::int32_t{-5}, "D3"), "-005");
    EXPECT_EQ(NetFormat::Format(std::int32_t{123}, "D2"), "123");
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit
    // a signed 64-bit literal.
    EXPECT_EQ(NetFormat::Format(std::int64_t{-9223372036854775807 - 1}, ""), "-9223372036854775808");
    EXPECT_EQ(NetFormat::Format(std::uint64_t{18446744073709551615u}, "G"), "18446744073709551615");
    EXPECT_EQ(NetFormat::Format(std::int32_t{255}, "X"), "FF");
    EXPECT_EQ(NetFormat::Format(std::int32_t{255}, "x4"), "00ff");
    // Negative numbers are written in two's complement at the width of their own type, so -1 gives
    // 8 digits for 32 bits and 16 for 64. Widening an int32 before formatting would change this
    // text.
    EXPECT_EQ(NetFormat::Format(std::int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(NetFormat::Format(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NetFormat::Format(std::int32_t{1234567}, "N0"), "1,234,567");
    EXPECT_EQ(NetFormat::Format(std::int32_t{5}, "F2"), "5.00");
    // G writes at least two exponent digits and counts all significant digits, so two of them
    // leave 1.2; E2 below writes three exponent digits and counts decimals, giving 1.23.
    EXPECT_EQ(NetFormat::Format(std::int32_t{12345}, "G2"), "1.2E+04");
    EXPECT_EQ(NetFormat::Format(std::int32_t{12345}, "E2"), "1.23E+004");
    EXPECT_EQ(NetFormat::Format(std::int64_t{5}, "00"), "05");
}

TEST(NetFormat, UnsuitableFormatsThrow)
{
    // D is for integers and R for real numbers, so each is refused for the other kind, and an
    // unknown letter such as Q is refused as well.
    EXPECT_THROW(NetFormat::Format(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(NetFormat::Format(1.5, "Q"), std::invalid_argument);
    EXPECT_THROW(NetFormat::Format(std::int32_t{1}, "R"), std::invalid_argument);
}

TEST(NetFormat, CompositeFillsItems)
{
    EXPECT_EQ(NetFormat::Composite("Failed - ToCurrencyString({0})", {1.5}),
              "Failed - ToCurrencyString(1.5)");
    EXPECT_EQ(NetFormat::Composite("{0}E+{1}", {"1.23", 6}), "1.23E+6");
    EXPECT_EQ(NetFormat::Composite("{0}:{1:D2}", {5, 7}), "5:07");
    // Doubled braces stand for one literal brace, so the first part is text and just the second is
    // an item.
    EXPECT_EQ(NetFormat::Composite("{{0}} {0:F2}", {1.5}), "{0} 1.50");
    // The number after the comma is a minimum width: 4 pads 12 on the left, and -3 pads a on the
    // right. Items may be used in any order.
    EXPECT_EQ(NetFormat::Composite("}}{1,4}|{0,-3}|", {"a", 12}), "}  12|a  |");
    // An argument without a value writes nothing, which leaves the two spaces around it side by
    // side.
    EXPECT_EQ(NetFormat::Composite("{0} {1} {2}", {true, NetFormat::Arg{}, std::string("x")}), "True  x");
    // Text has no number format, so the F2 is ignored and does not throw.
    EXPECT_EQ(NetFormat::Composite("{0:F2}", {"text"}), "text");
    EXPECT_EQ(NetFormat::Composite("no items", {}), "no items");

    // Beside unclosed and stray braces, the list has an index that is not a number, an index past
    // the single argument, a missing width and a brace nested inside a format.
    for (const char* bad : {"{", "}", "{0", "{a}", "{1}", "{0,}", "{0:{}}", "x}y"})
        EXPECT_THROW(NetFormat::Composite(bad, {1}), std::invalid_argument) << bad;
}

} // namespace
