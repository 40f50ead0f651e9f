/*
 * Reads integers, reals, booleans and date-times from text, and writes booleans and date-times in
 * forms these readers accept, without regard to the machine's locale. The public functions are
 * thin fronts over ParseInteger, ParseReal and ParseDateTimeText. Each reader trims the outer
 * white space and gives nullopt unless the whole remaining text fits its form, so a half-read
 * value never reaches the caller. A number too large for its type is refused as an integer but
 * becomes infinity as a real. Nothing is shared between calls, so their order does not matter.
 */
#include "core/Culture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <string>
#include <type_traits>

namespace
{

// The white space the number reader skips: space, tab, line feed, vertical tab, form feed, CR.
bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        // Folds ASCII letters only, which is enough for the fixed words compared here and keeps
        // the result independent of locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Reads the sign apart from the digits and the digits as an unsigned 64-bit magnitude, so one path
// serves the four integer types; the limits of T are applied afterwards.
template <typename T>
std::optional<T> ParseInteger(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requires a digit right after the one optional sign, which refuses the empty text, a lone "-"
    // and "+-5".
    if (text.empty() || !IsDigit(text.front()))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping short of the end means a foreign character, so "12a" and "1,234" are refused; the
    // error code covers magnitudes beyond 64 bits.
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;

    if constexpr (std::is_signed_v<T>)
    {
        // The negative side reaches one further: for 32 bits the limit is 2147483647, or
        // 2147483648 after a minus.
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
        if (magnitude > limit)
            return std::nullopt;
        // Subtracting 1 before negating and again after it keeps the lowest value in range: 2^63
        // does not fit a signed 64-bit integer, but 2^63 - 1 does, and its negative less 1 is the
        // minimum.
        if (negative)
            return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        return static_cast<T>(magnitude);
    }
    else
    {
        // "-0" is still zero.
        if (negative && magnitude != 0)
            return std::nullopt;
        if (magnitude > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(magnitude);
    }
}

// Copies the number into a plain form while checking it, lets from_chars convert that copy, and
// puts the sign back last. Overflow and underflow give infinity and zero instead of a failure.
template <typename T>
std::optional<T> ParseReal(std::string_view text)
{
    text = Trim(text);
    // The special words are settled before the scan, which accepts digits and punctuation only; a
    // short form such as "inf" therefore finds no digit and is refused.
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity"))
        return std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(text, "-Infinity"))
        return -std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(text, "NaN") || EqualsIgnoreCase(text, "+NaN") || EqualsIgnoreCase(text, "-NaN"))
        return std::numeric_limits<T>::quiet_NaN();

    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }

    // The digits without separators and with a zero before a bare point, so that the standard
    // reader sees the plainest form.
    std::string plain;
    plain.reserve(text.size() + 1);
    int intDigits = 0;
    int fracDigits = 0;
    bool point = false;
    // Where the first non-zero digit stands, for telling overflow from underflow.
    bool nonZero = false;
    bool nonZeroInFraction = false;
    int nonZeroPlace = 0;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (IsDigit(c))
        {
            if (!nonZero && c != '0')
            {
                nonZero = true;
                nonZeroInFraction = point;
                // The place counts from 0 among the integer digits but from 1 after the point.
                // "0012" gives place 2 and, with four integer digits, a leading exponent of 1;
                // "0.005" gives place 3 and a leading exponent of -3.
                nonZeroPlace = point ? fracDigits + 1 : intDigits;
            }
            (point ? fracDigits : intDigits) += 1;
            // Commas are dropped once an integer digit has been seen and before the point,
            // wherever they stand: "1,234.5" is copied as "1234.5". A comma after the point ends
            // the scan, and the text is refused.
            plain += c;
        }
        else if (c == ',' && intDigits > 0 && !point)
            continue;
        else if (c == '.' && !point)
        {
            point = true;
            if (plain.empty())
                plain += '0';
            plain += '.';
        }
        else
            break;
    }
    // A point alone is no number, while "5." and ".5" both pass.
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    // Decimal exponent of the first non-zero digit before the written exponent is applied.
    const long long leading = nonZeroInFraction ? -nonZeroPlace : intDigits - 1 - nonZeroPlace;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        // A second index looks ahead, and i moves only once an exponent digit is found. In "1e" or
        // "1e+" it stays on the letter, so the end test below refuses the text.
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j]))
        {
            plain += 'e';
            if (expNegative)
                plain += '-';
            for (; j < text.size() && IsDigit(text[j]); ++j)
            {
                plain += text[j];
                // The cap stops this counter from overflowing on a long exponent. It is used only
                // to tell overflow from underflow; from_chars reads the digits copied into plain.
                if (exponent < 1'000'000)
                    exponent = exponent * 10 + (text[j] - '0');
            }
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    if (i != text.size())
        return std::nullopt;

    T value{};
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
    {
        // The decimal exponent of the first non-zero digit says which end of the range was left.
        const long long magnitude = leading + exponent;
        // from_chars leaves value untouched when out of range, so it is set here. "0.001e400" has
        // -3 + 400 = 397 and gives infinity; "1000e-400" has 3 - 400 = -397 and gives zero.
        value = magnitude >= 0 ? std::numeric_limits<T>::infinity() : T{0};
    }
    else if (ec != std::errc{})
        return std::nullopt;
    return negative ? -value : value;
}

// A run of 1 to maxDigits digits; digits counts what was read.
std::optional<int> ReadNumber(std::string_view text, std::size_t& i, int maxDigits, int& digits)
{
    int value = 0;
    digits = 0;
    while (i < text.size() && IsDigit(text[i]))
    {
        // One digit too many refuses the text rather than starting a new field, and the cap keeps
        // value within int.
        if (digits == maxDigits)
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        ++digits;
        ++i;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

void SkipSpaces(std::string_view text, std::size_t& i)
{
    while (i < text.size() && text[i] == ' ')
        ++i;
}

// Walks the text once from left to right, with i at the next unread character: date, then
// optionally time, AM or PM marker and zone. A failure at any stage refuses the whole text.
std::optional<DateTime> ParseDateTimeText(std::string_view text)
{
    using namespace std::chrono;
    text = Trim(text);
    std::size_t i = 0;
    int digitsA = 0;
    int digitsB = 0;
    int digitsC = 0;
    const auto a = ReadNumber(text, i, 4, digitsA);
    if (!a || i >= text.size() || (text[i] != '/' && text[i] != '-'))
        return std::nullopt;
    // The second separator must equal the first, so "2024/01-02" is refused.
    const char separator = text[i++];
    const auto b = ReadNumber(text, i, 2, digitsB);
    if (!b || i >= text.size() || text[i] != separator)
        return std::nullopt;
    ++i;
    const auto c = ReadNumber(text, i, 4, digitsC);
    if (!c)
        return std::nullopt;

    int yearValue = 0;
    int monthValue = 0;
    int dayValue = 0;
    // Four digits in front mean year, month, day; one or two mean month, day, year. "3/4/2024" is
    // thus the 4th of March.
    if (digitsA == 4)
    {
        if (digitsC > 2)
            return std::nullopt;
        yearValue = *a;
        monthValue = *b;
        dayValue = *c;
    }
    else
    {
        if (digitsA > 2)
            return std::nullopt;
        monthValue = *a;
        dayValue = *b;
        yearValue = *c;
        // Years of one or two digits pivot at 30: "29" is 2029 and "30" is 1930. The count of
        // digits decides, not the value, so "0029" stays the year 29.
        if (digitsC <= 2)
            yearValue += yearValue < 30 ? 2000 : 1900;
    }
    const year_month_day ymd{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                             day{static_cast<unsigned>(dayValue)}};
    // ok() refuses days the month does not have, such as 30 February.
    if (yearValue < 1 || yearValue > 9999 || !ymd.ok())
        return std::nullopt;

    long long hourValue = 0;
    long long minuteValue = 0;
    long long secondValue = 0;
    long long fractionTicks = 0;
    long long offsetMinutes = 0;
    if (i < text.size())
    {
        if (text[i] == 'T')
            ++i;
        else if (text[i] == ' ')
            SkipSpaces(text, i);
        else
            return std::nullopt;

        int digits = 0;
        const auto h = ReadNumber(text, i, 2, digits);
        if (!h || i >= text.size() || text[i] != ':')
            return std::nullopt;
        ++i;
        const auto m = ReadNumber(text, i, 2, digits);
        if (!m)
            return std::nullopt;
        hourValue = *h;
        minuteValue = *m;
        if (i < text.size() && text[i] == ':')
        {
            ++i;
            const auto s = ReadNumber(text, i, 2, digits);
            if (!s)
                return std::nullopt;
            secondValue = *s;
            if (i < text.size() && text[i] == '.')
            {
                ++i;
                int fractionDigits = 0;
                while (i < text.size() && IsDigit(text[i]))
                {
                    // Ticks keep seven digits; further ones are below the resolution.
                    if (fractionDigits < 7)
                        fractionTicks = fractionTicks * 10 + (text[i] - '0');
                    ++fractionDigits;
                    ++i;
                }
                if (fractionDigits == 0)
                    return std::nullopt;
                // Pads to seven digits so that the count is in ticks: ".5" is read as 5 and
                // becomes 5000000, half a second.
                for (int k = fractionDigits; k < 7; ++k)
                    fractionTicks *= 10;
            }
        }

        std::size_t beforeMarker = i;
        SkipSpaces(text, i);
        if (i + 1 < text.size() &&
            (EqualsIgnoreCase(text.substr(i, 2), "AM") || EqualsIgnoreCase(text.substr(i, 2), "PM")))
        {
            const bool afternoon = text[i] == 'P' || text[i] == 'p';
            i += 2;
            if (hourValue > 12)
                return std::nullopt;
            // The remainder turns 12 into 0 before the half day is added, so 12 AM is hour 0, 12
            // PM is 12 and 3 PM is 15.
            hourValue = hourValue % 12 + (afternoon ? 12 : 0);
        }
        else
            i = beforeMarker;

        SkipSpaces(text, i);
        if (i < text.size() && (text[i] == 'Z' || text[i] == 'z'))
            ++i;
        else if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        {
            const bool west = text[i] == '-';
            ++i;
            const auto oh = ReadNumber(text, i, 2, digits);
            if (!oh)
                return std::nullopt;
            long long om = 0;
            if (i < text.size() && text[i] == ':')
                ++i;
            if (i < text.size() && IsDigit(text[i]))
            {
                const auto mm = ReadNumber(text, i, 2, digits);
                if (!mm || digits != 2)
                    return std::nullopt;
                om = *mm;
            }
            if (*oh > 14 || om > 59)
                return std::nullopt;
            // Minutes east of UTC are positive and are subtracted below, so 08:00+09:00 becomes
            // 23:00 of the day before. Without a zone the time stays as written.
            offsetMinutes = (*oh * 60 + om) * (west ? -1 : 1);
        }
        if (i != text.size())
            return std::nullopt;
    }
    // Tested after the AM or PM step, so it judges the 24-hour value; 24:00 and a 60th second are
    // refused.
    if (hourValue > 23 || minuteValue > 59 || secondValue > 59)
        return std::nullopt;

    DateTime result = DateTime{sys_days{ymd}} + hours{hourValue} + minutes{minuteValue} +
                      seconds{secondValue} + TimeSpan{fractionTicks} - minutes{offsetMinutes};
    // The zone shift comes after the year was checked, so the final moment needs its own range
    // test.
    if (result < DateTimeMinValue || result > DateTimeMaxValue)
        return std::nullopt;
    return result;
}

} // namespace

std::optional<std::int32_t> Culture::ParseInt(std::string_view text)
{
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> Culture::ParseLong(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

std::optional<std::uint32_t> Culture::ParseUInt(std::string_view text)
{
    return ParseInteger<std::uint32_t>(text);
}

std::optional<std::uint64_t> Culture::ParseULong(std::string_view text)
{
    return ParseInteger<std::uint64_t>(text);
}

std::optional<double> Culture::ParseDouble(std::string_view text)
{
    return ParseReal<double>(text);
}

std::optional<float> Culture::ParseFloat(std::string_view text)
{
    return ParseReal<float>(text);
}

std::optional<bool> Culture::ParseBool(std::string_view text)
{
    text = Trim(text);
    // Only the two words count, in any letter case; "1" and "0" give nullopt.
    if (EqualsIgnoreCase(text, "True"))
        return true;
    if (EqualsIgnoreCase(text, "False"))
        return false;
    return std::nullopt;
}

std::string_view Culture::FormatBool(bool value)
{
    return value ? "True" : "False";
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text)
{
    return ParseDateTimeText(text);
}

std::string Culture::FormatDateTime(DateTime value)
{
    using namespace std::chrono;
    // floor rounds down even before 1970, where a plain cast would round towards zero and leave a
    // negative time of day.
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{floor<seconds>(value - day)};
    const long long hour = time.hours().count();
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const long long hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // The year is padded to four digits because ParseDateTime would take a two-digit one for 19xx
    // or 20xx. Fractions of a second are dropped, so reading the text back gives the whole second.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), hour12,
                       time.minutes().count(), time.seconds().count(), hour < 12 ? "AM" : "PM");
}

std::string Culture::FormatIsoDate(DateTime value)
{
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(value)};
    // The four-digit year in front makes ParseDateTime read this year first; the time of day is
    // lost and comes back as midnight.
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}
