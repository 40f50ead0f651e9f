/*
 * Checks how Culture reads and writes numbers, booleans and dates in one fixed format, whatever
 * the machine's own settings are. Parsing gives an optional that is empty for a bad text, so the
 * tests pair accepted forms with near misses. Utc builds the expected dates, and the last test
 * ties DateTime to a count of ticks since the first day of year 1.
 */
#include "core/Culture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using namespace std::chrono;

// Hours, minutes and seconds are added to midnight of the given day and are not checked, so values
// beyond a day would simply run into the next one.
DateTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0)
{
    return DateTime{sys_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(Culture, IntegersTakeSignAndSurroundingWhiteSpace)
{
    EXPECT_EQ(Culture::ParseInt("42"), 42);
    EXPECT_EQ(Culture::ParseInt("  -17 \t"), -17);
    EXPECT_EQ(Culture::ParseInt("\n+5"), 5); // a row key keeps the line feed of its line
    EXPECT_EQ(Culture::ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Culture::ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Culture::ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Culture::ParseUInt("4294967295"), 4294967295u);
    // A minus sign is allowed for an unsigned number as long as the value is 0; \"-1\" is refused
    // below.
    EXPECT_EQ(Culture::ParseUInt("-0"), 0u);

    // Whole numbers take no thousands separators, decimals or hex. 2147483648 is one above the
    // largest 32-bit value and gives an empty result instead of wrapping round.
    for (const char* bad : {"", " ", "+", "- 5", "1 2", "1,000", "1.0", "0x10", "2147483648", "12a", "--1"})
        EXPECT_FALSE(Culture::ParseInt(bad).has_value()) << '"' << bad << '"';
    EXPECT_FALSE(Culture::ParseUInt("-1").has_value());
    EXPECT_FALSE(Culture::ParseLong("9223372036854775808").has_value());
}

TEST(Culture, RealsUsePointExponentAndThousands)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // Commas in the whole part are skipped, so \"1,000E+3\" is 1000 x 1000. Digits may be left out
    // on one side of the point, but not on both.
    for (const Case& c : {Case{"1.5", 1.5}, Case{" -0.25 ", -0.25}, Case{".5", 0.5}, Case{"5.", 5.0},
                          Case{"1e3", 1000.0}, Case{"2.5E-2", 0.025}, Case{"+1E+06", 1e6},
                          Case{"1,000.5", 1000.5}, Case{"1,000E+3", 1e6}, Case{"007", 7.0}, Case{"0.1", 0.1}})
        EXPECT_EQ(Culture::ParseDouble(c.text), c.value) << c.text;

    // An exponent needs digits, and a comma may neither come first nor follow the point. \"inf\"
    // is refused, although the full word \"Infinity\" is read.
    for (const char* bad :
         {"", ".", "-", "1E", "1e+", "1.2.3", ",5", "1.5,0", "12A", "1 000", "0x1p3", "inf"})
        EXPECT_FALSE(Culture::ParseDouble(bad).has_value()) << '"' << bad << '"';
}

// Unlike whole numbers, a real out of range is not an error: too large gives infinity with its
// sign, too small gives 0. The limit is that of the requested type, so 1e39 is infinite as a float
// but would fit a double.
TEST(Culture, RealSymbolsAndRangeEnds)
{
    EXPECT_EQ(Culture::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Culture::ParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
    // NaN is not equal even to itself, so it takes isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(*Culture::ParseDouble("NaN")));
    EXPECT_EQ(Culture::ParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Culture::ParseDouble("-123456e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Culture::ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(Culture::ParseDouble("0.0001e-400"), 0.0);
    EXPECT_EQ(Culture::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Culture::ParseFloat("0.1"), 0.1f);
}

TEST(Culture, BooleansInAnyCase)
{
    EXPECT_EQ(Culture::ParseBool("True"), true);
    // Compares the value inside the optional: an empty result would not equal false. In a plain
    // condition this same result would count as true, because it holds a value.
    EXPECT_EQ(Culture::ParseBool(" false "), false);
    EXPECT_EQ(Culture::ParseBool("TRUE"), true);
    EXPECT_FALSE(Culture::ParseBool("1").has_value());
    EXPECT_FALSE(Culture::ParseBool("yes").has_value());
    EXPECT_EQ(Culture::FormatBool(true), "True");
    EXPECT_EQ(Culture::FormatBool(false), "False");
}

TEST(Culture, GeneralDateTimeFormRoundTrips)
{
    struct Case
    {
        DateTime value;
        const char* text;
    };
    // The month comes first, and month, day and hour have no leading zeros, while the year has
    // four digits. On the 12-hour clock midnight is 12 AM and half past noon is 12:30 PM.
    for (const Case& c : {Case{Utc(2024, 3, 7, 16, 5, 9), "3/7/2024 4:05:09 PM"},
                          Case{Utc(2024, 3, 7, 0, 0, 0), "3/7/2024 12:00:00 AM"},
                          Case{Utc(2024, 12, 31, 12, 30, 0), "12/31/2024 12:30:00 PM"},
                          Case{Utc(2023, 1, 1, 11, 59, 59), "1/1/2023 11:59:59 AM"},
                          Case{DateTimeMinValue, "1/1/0001 12:00:00 AM"}})
    {
        EXPECT_EQ(Culture::FormatDateTime(c.value), c.text);
        EXPECT_EQ(Culture::ParseDateTime(c.text), c.value) << c.text;
    }
    // Fractions of a second are not written.
    EXPECT_EQ(Culture::FormatDateTime(Utc(2024, 3, 7, 16, 5, 9) + milliseconds{999}), "3/7/2024 4:05:09 PM");
}

TEST(Culture, OtherDateFormsRead)
{
    struct Case
    {
        const char* text;
        DateTime value;
    };
    // A leading year switches the order to year, month, day; otherwise the month comes first. An
    // offset is converted to UTC, so 16:05:09+09:00 becomes 07:05:09. Of the two-digit years, 24
    // is read as 2024 and 99 as 1999.
    for (const Case& c :
         {Case{"3/7/2024", Utc(2024, 3, 7)}, Case{"3/7/2024 4:05 PM", Utc(2024, 3, 7, 16, 5)},
          Case{"3/7/2024 16:05:09", Utc(2024, 3, 7, 16, 5, 9)},
          Case{" 03/07/2024 4:05:09 pm ", Utc(2024, 3, 7, 16, 5, 9)}, Case{"2024-03-07", Utc(2024, 3, 7)},
          Case{"2024/3/7 4:05:09 PM", Utc(2024, 3, 7, 16, 5, 9)},
          Case{"2024-03-07T16:05:09Z", Utc(2024, 3, 7, 16, 5, 9)},
          Case{"2024-03-07T16:05:09+09:00", Utc(2024, 3, 7, 7, 5, 9)},
          Case{"2024-03-07 16:05:09.5", Utc(2024, 3, 7, 16, 5, 9) + milliseconds{500}},
          Case{"3/7/24", Utc(2024, 3, 7)}, Case{"3/7/99", Utc(1999, 3, 7)},
          Case{"2/29/2024", Utc(2024, 2, 29)}})
        EXPECT_EQ(Culture::ParseDateTime(c.text), c.value) << c.text;

    // Days are checked against the calendar, so 29 February passes for 2024 but not for 2023. An
    // hour of 13 contradicts PM, and an hour needs its minutes. In the last text the offset would
    // push the time to 00:59:59 on the first day of year 10000, beyond the range.
    for (const char* bad : {"", "2024", "3/7", "13/1/2024", "2/30/2024", "2/29/2023", "3/7/2024 24:00:00",
                            "3/7/2024 13:00:00 PM", "3/7/2024 4:60:00", "3-7/2024", "3/7/2024 4",
                            "3/7/2024 x", "2024/3/7/1", "1/1/0000", "12/31/9999 23:59:59 -01:00"})
        EXPECT_FALSE(Culture::ParseDateTime(bad).has_value()) << '"' << bad << '"';
}

TEST(Culture, IsoDate)
{
    // The time of day is cut off, not rounded: one second before midnight still gives the same
    // day.
    EXPECT_EQ(Culture::FormatIsoDate(Utc(2024, 3, 7, 23, 59, 59)), "2024-03-07");
    EXPECT_EQ(Culture::FormatIsoDate(DateTimeMinValue), "0001-01-01");
}

TEST(Culture, TicksCountFromYearOne)
{
    EXPECT_EQ(TicksOf(DateTimeMinValue), 0);
    // 1970-01-01 is 621355968000000000 ticks after the zero date.
    EXPECT_EQ(TicksOf(ToDateTime(system_clock::time_point{})), 621355968000000000);
    // A tick is 100 ns, ten million to the second. The 719162 days from the zero date to 1970 are
    // 62135596800 s, which gives this number, and the conversion works both ways.
    EXPECT_EQ(DateTimeFromTicks(621355968000000000), ToDateTime(system_clock::time_point{}));
    EXPECT_EQ(DateOf(Utc(2024, 3, 7, 16, 5, 9)), Utc(2024, 3, 7));
    EXPECT_EQ(DateOf(Utc(1, 1, 1, 5)), DateTimeMinValue);
}

} // namespace
