/*
 * Turns numbers into text as a format string asks, and fills numbered placeholders such as
 * {0,6:F2} in a longer text. Except for special values and some direct integer cases, a value
 * first becomes a Number: its significant digits without trailing zeros, a scale telling how many
 * digits stand before the decimal point, and a sign. FormatReal and FormatInteger parse the format
 * and hand the Number to StandardFormat or CustomFormat, which round it first and then write it
 * digit by digit. Composite reaches the same path through Arg::Format for each placeholder. No
 * state outlives a call, and a format that can't be used throws std::invalid_argument.
 */
#include "core/NetFormat.h"

#include "core/Culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace
{

using Number = NetFormat::Digits;

// A parsed format. With standard false the text is a custom pattern and the other fields mean
// nothing; precision -1 says that no digits followed the letter, which differs from an explicit 0.
struct Spec
{
    bool standard = false;
    char letter = 'G';
    int precision = -1;
};

// Being noreturn, it can end a switch branch of a function that returns a value, as in
// StandardFormat.
[[noreturn]] void Fail(std::string_view what, std::string_view format)
{
    throw std::invalid_argument(fmt::format("{}: \"{}\"", what, format));
}

// Compares plain ranges, so neither the locale nor a negative char changes the result.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A letter with up to two digits is a standard format; anything else is a custom pattern.
Spec ParseSpec(std::string_view format)
{
    Spec spec;
    if (format.empty())
    {
        // An empty format keeps the defaults, which means 'G' without a precision.
        spec.standard = true;
        return spec;
    }
    const char first = format.front();
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    // "E+0" and "F123" fail this test and become custom patterns. A lone unknown letter such as
    // "Q" passes it and later ends in Fail rather than being copied as text.
    if (!letter || format.size() > 3 || !std::all_of(format.begin() + 1, format.end(), IsDigit))
        return spec;
    spec.standard = true;
    spec.letter = first;
    if (format.size() > 1)
    {
        // Starts from 0 instead of -1, so "F0" yields 0 and "N12" yields 1, then 12.
        spec.precision = 0;
        for (char c : format.substr(1))
            spec.precision = spec.precision * 10 + (c - '0');
    }
    return spec;
}

// Restores the rule the writers rely on: no trailing zeros, and zero is an empty digit string
// without a sign. The scale counts from the front, so it stays as it is: "1200" with scale 4
// becomes "12" with scale 4.
void TrimZeros(Number& number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty())
    {
        number.scale = 0;
        number.negative = false;
    }
}

// Reads "d.ddde+XX" (as std::to_chars writes it) into its digits (appended to `digits`) and
// decimal exponent.
template <typename Digits>
void ReadScientific(std::string_view text, Digits& digits, int& exponent)
{
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (IsDigit(text[i]))
            digits.push_back(text[i]);
    // std::from_chars takes a minus but no plus, so the plus is skipped: "1.25e+02" gives the
    // digits 125 and exponent 2, while "e-05" is read from its minus and gives -5.
    exponent = 0;
    if (i < text.size())
        std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
}

// Digits on the stack: the usual formats keep a few more than a double has, so formatting a
// number allocates nothing beyond its result.
struct DigitBuffer
{
    // RealToNumber puts precision + 20 digits here, 37 for the longest precision used, 17. A
    // larger precision must fit both this array and the text buffer there; at() throws when this
    // one is full.
    std::array<char, 48> chars{};
    std::size_t size = 0;
    void push_back(char c) { chars.at(size++) = c; }
    std::string_view view() const { return {chars.data(), size}; }
};

// The double to `precision` significant digits, the exact value rounded half away from zero.
Number RealToNumber(double value, int precision)
{
    Number number;
    number.precision = precision;
    // Negative zero also equals 0.0, so both zeros leave here with no digits and before a sign is
    // set.
    if (value == 0.0)
        return number;
    number.negative = value < 0.0;
    const double magnitude = std::fabs(value);

    // Twenty digits more than kept tell the rounding unless they read exactly 5000...; then the
    // exact expansion (at most 767 significant digits) decides.
    constexpr int extra = 20;
    std::array<char, 64> buffer{};
    // In scientific form the precision counts digits after the point, hence the -1: for 15 digits
    // this writes 35 in all, 15 to keep and 20 to judge the rounding by.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::scientific, precision - 1 + extra);
    DigitBuffer digits;
    int exponent = 0;
    ReadScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), digits, exponent);
    const std::string_view rest = digits.view().substr(precision);
    bool up = rest.front() >= '5';
    if (rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos)
    {
        // The short text was itself rounded, so 5000... may stand for a value just below the half,
        // such as 4999...97. With 801 digits nothing is rounded away, and the digit after the kept
        // ones is the true one.
        std::vector<char> exact(840);
        result = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                               std::chars_format::scientific, 800);
        std::string exactDigits;
        int exactExponent = 0;
        ReadScientific(std::string_view(exact.data(), result.ptr - exact.data()), exactDigits, exactExponent);
        up = exactDigits[precision] >= '5';
    }
    number.digits.assign(digits.view().substr(0, precision));
    if (up)
    {
        // Carries through trailing nines. When all kept digits are nines, a 1 goes in front and
        // the last zero is dropped, so the length stays: 9.99 to two digits goes from "99" to
        // "10", and the exponent grows from 0 to 1.
        int i = precision - 1;
        while (i >= 0 && number.digits[i] == '9')
            number.digits[i--] = '0';
        if (i >= 0)
            ++number.digits[i];
        else
        {
            number.digits.insert(number.digits.begin(), '1');
            number.digits.pop_back();
            ++exponent;
        }
    }
    // The scientific form has one digit before the point, so 123 with exponent 2 gets scale 3.
    number.scale = exponent + 1;
    TrimZeros(number);
    number.negative = value < 0.0 && !number.digits.empty();
    return number;
}

Number IntegerToNumber(std::uint64_t magnitude, bool negative, int precision)
{
    Number number;
    number.precision = precision;
    if (magnitude == 0)
        return number;
    number.digits = std::to_string(magnitude);
    // Taken before the zeros are trimmed, because the scale must still count them: 1200 becomes
    // "12" with scale 4.
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    TrimZeros(number);
    return number;
}

// Rounds to `pos` digits, half away from zero. A number rounded to nothing is a plain zero,
// without a sign.
void RoundNumber(Number& number, int pos)
{
    // `pos` counts from the first stored digit, not from the decimal point, so callers that want
    // decimals pass scale + decimals. It may be zero or negative: 0.5 without decimals has pos 0
    // and rounds up to 1, while 0.05 has pos -1 and becomes zero.
    std::string& dig = number.digits;
    const int size = static_cast<int>(dig.size());
    int i = 0;
    while (i < pos && i < size)
        ++i;
    if (i == pos && i < size && dig[i] >= '5')
    {
        // Nines that would turn into zeros are dropped, since trailing zeros are not stored. For
        // 1.996 to two decimals, "1996" is cut at pos 3, both nines go and the 1 becomes 2; with
        // scale 1 that prints as 2.00.
        while (i > 0 && dig[i - 1] == '9')
            --i;
        if (i > 0)
            ++dig[i - 1];
        else
        {
            // Nothing is left to carry into, so the number becomes a single 1 one place higher:
            // 9.9 to one digit turns into "1" with scale 2, which is 10.
            ++number.scale;
            dig[0] = '1';
            i = 1;
        }
    }
    else
    {
        while (i > 0 && dig[i - 1] == '0')
            --i;
    }
    dig.resize(i);
    if (i == 0)
    {
        number.scale = 0;
        number.negative = false;
    }
}

// Pads the exponent with zeros to `minDigits` but never cuts it: 5 with three digits and a plus
// sign gives "E+005". A minus is written whatever `positiveSign` says.
void FormatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign)
{
    out += expChar;
    if (value < 0)
    {
        out += '-';
        value = -value;
    }
    else if (positiveSign)
        out += '+';
    const std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < minDigits)
        out.append(minDigits - text.size(), '0');
    out += text;
}

// Only writes digits and cuts what lies beyond `decimals`, so the number must be rounded first.
// The sign is left to the caller, as currency puts brackets around the number instead.
void FormatFixed(std::string& out, const Number& number, int decimals, bool group)
{
    std::size_t cur = 0;
    // Stored digits have no trailing zeros, so places past the end read as '0': "12" with scale 4
    // prints 1200.
    const auto next = [&]() { return cur < number.digits.size() ? number.digits[cur++] : '0'; };
    int digPos = number.scale;
    if (digPos > 0)
    {
        std::string integer;
        for (int k = 0; k < digPos; ++k)
            integer += next();
        for (std::size_t k = 0; k < integer.size(); ++k)
        {
            // A comma goes before a digit when a multiple of three digits is left: in 1234567 that
            // is before the 2 (six left) and before the 5 (three left).
            if (group && k > 0 && (integer.size() - k) % 3 == 0)
                out += ',';
            out += integer[k];
        }
    }
    else
        out += '0';
    if (decimals > 0)
    {
        out += '.';
        if (digPos < 0)
        {
            // A negative scale means zeros between the point and the first digit: 0.005 is "5"
            // with scale -2, so two zeros come first. The minimum keeps a tiny number from writing
            // more places than asked.
            const int zeros = std::min(-digPos, decimals);
            out.append(zeros, '0');
            decimals -= zeros;
        }
        while (decimals-- > 0)
            out += next();
    }
}

// `digits` includes the one before the point, so 1 writes no point at all. The number must already
// be rounded to that length.
void FormatScientific(std::string& out, const Number& number, int digits, char expChar)
{
    std::size_t cur = 0;
    const auto next = [&]() { return cur < number.digits.size() ? number.digits[cur++] : '0'; };
    out += next();
    if (digits != 1)
        out += '.';
    while (--digits > 0)
        out += next();
    // Zero has scale 0, which would give exponent -1, so it is set to 0 explicitly.
    FormatExponent(out, number.digits.empty() ? 0 : number.scale - 1, expChar, 3, true);
}

void FormatGeneral(std::string& out, const Number& number, int maxDigits, char expChar)
{
    int digPos = number.scale;
    bool scientific = false;
    // Exponent form starts when the integer part needs more digits than allowed, or when more than
    // three zeros follow the point: 0.0001 has scale -3 and stays fixed, 0.00001 has scale -4 and
    // prints as 1E-05.
    if (digPos > maxDigits || digPos < -3)
    {
        digPos = 1;
        scientific = true;
    }
    std::size_t cur = 0;
    if (digPos > 0)
    {
        do
        {
            out += cur < number.digits.size() ? number.digits[cur++] : '0';
        } while (--digPos > 0);
    }
    else
        out += '0';
    // The point appears only when digits are left for it, so this form shows no padded decimals:
    // 0.05 gives "0.", one zero for scale -1, then the 5.
    if (cur < number.digits.size() || digPos < 0)
    {
        out += '.';
        for (; digPos < 0; ++digPos)
            out += '0';
        while (cur < number.digits.size())
            out += number.digits[cur++];
    }
    if (scientific)
        FormatExponent(out, number.scale - 1, expChar, 2, true);
}

// The standard formats shared by reals and integers ('D', 'X' and 'R' are handled by the callers).
std::string StandardFormat(Number number, Spec spec, std::string_view format)
{
    // The number comes by value, so each case can round and rescale it freely. The sign is looked
    // at only after rounding, which is why -0.001 with "F2" prints 0.00 without a minus.
    std::string out;
    int precision = spec.precision;
    switch (Upper(spec.letter))
    {
    case 'C':
        if (precision < 0)
            precision = 2;
        RoundNumber(number, number.scale + precision);
        // A negative amount stands in brackets instead of carrying a minus: -1234.5 gives
        // ($1,234.50).
        out += number.negative ? "($" : "$";
        FormatFixed(out, number, precision, true);
        if (number.negative)
            out += ')';
        return out;
    case 'F':
    case 'N':
        if (precision < 0)
            precision = 2;
        RoundNumber(number, number.scale + precision);
        if (number.negative)
            out += '-';
        FormatFixed(out, number, precision, Upper(spec.letter) == 'N');
        return out;
    case 'E':
        if (precision < 0)
            precision = 6;
        // The precision of 'E' counts decimals, but rounding and writing count all digits, so "E2"
        // keeps three.
        ++precision;
        RoundNumber(number, precision);
        if (number.negative)
            out += '-';
        FormatScientific(out, number, precision, spec.letter == 'e' ? 'e' : 'E');
        return out;
    case 'G':
        // "G0" counts as no precision here; the length then comes from the value's type, as stored
        // in the Number.
        if (precision < 1)
            precision = number.precision;
        RoundNumber(number, precision);
        if (number.negative)
            out += '-';
        FormatGeneral(out, number, precision, spec.letter == 'g' ? 'e' : 'E');
        return out;
    case 'P':
        if (precision < 0)
            precision = 2;
        // Multiplies by 100 by moving the point, without arithmetic on the value: 0.1234 goes from
        // scale 0 to 2 and prints as 12.34 %. Zero is also moved, but RoundNumber sets its scale
        // back to 0.
        number.scale += 2;
        RoundNumber(number, number.scale + precision);
        if (number.negative)
            out += '-';
        FormatFixed(out, number, precision, true);
        out += " %";
        return out;
    default:
        Fail("unknown number format", format);
    }
}

// Custom patterns: 0 and # digit places, one '.', ',' for groups (or, right before the point,
// for dividing by 1000), '%', "E0"/"e+0"/"e-0" exponents, quoted and escaped literals, and up to
// three ';' sections for positive, negative and zero values.
std::size_t FindSection(std::string_view format, int section)
{
    // Returns the offset where a section starts. A missing or empty section gives 0, so the first
    // one is used: in "0.0;;zero", section 1 gives 0 and section 2 gives 5. Semicolons inside
    // quotes or after a backslash don't separate.
    if (section == 0)
        return 0;
    std::size_t src = 0;
    while (src < format.size())
    {
        const char ch = format[src++];
        if (ch == '\'' || ch == '"')
        {
            while (src < format.size() && format[src++] != ch)
            {
            }
        }
        else if (ch == '\\')
        {
            if (src < format.size())
                ++src;
        }
        else if (ch == ';' && --section == 0)
        {
            if (src < format.size() && format[src] != ';')
                return src;
            return 0;
        }
    }
    return 0;
}

std::string CustomFormat(Number number, std::string_view format)
{
    // Chosen from the value before rounding; the scan below changes to the zero section if
    // rounding leaves nothing.
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;
    std::size_t src = 0;
    const std::size_t size = format.size();

    // First pass over the section: it only measures the pattern, and writing comes later. It runs
    // again at most once, when the number rounds to zero and another section applies: 0.04 with
    // "0.0;-0.0;zero" ends up as "zero". By then the digits are empty, so the scale can't be
    // adjusted twice.
    while (true)
    {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        char ch = 0;
        while (src < size && (ch = format[src++]) != ';')
        {
            switch (ch)
            {
            case '#':
                ++digitCount;
                break;
            case '0':
                // Places are numbered from the left. The first '0' sets where zeros become
                // compulsory and the last '0' where they stop; '#' places outside that range stay
                // blank when there is no digit.
                if (firstDigit == 0x7FFFFFFF)
                    firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0)
                    decimalPos = digitCount;
                break;
            case ',':
                // A comma's meaning depends on what follows, so only its place is kept. Commas in
                // a row at one place are counted; a later comma at another place proves the
                // earlier one was for grouping.
                if (digitCount > 0 && decimalPos < 0)
                {
                    if (thousandPos >= 0)
                    {
                        if (thousandPos == digitCount)
                        {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < size && format[src++] != ch)
                {
                }
                break;
            case '\\':
                if (src < size)
                    ++src;
                break;
            case 'E':
            case 'e':
                if ((src < size && format[src] == '0') ||
                    (src + 1 < size && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0'))
                {
                    while (++src < size && format[src] == '0')
                    {
                    }
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        if (decimalPos < 0)
            decimalPos = digitCount;
        if (thousandPos >= 0)
        {
            // Commas directly before the point divide: "0,," has two at place 1, so the scale
            // drops by 6 and 5000000 prints as 5. In "#,##0" the comma is at place 1 and the point
            // at 4, so it groups.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.digits.empty())
        {
            number.scale += scaleAdjust;
            // An exponent pattern keeps as many digits as it has places; otherwise the decimals
            // are those after the point. For 12.345 with "0.00" that is 2 + 3 - 1 = 4 digits.
            RoundNumber(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
            if (number.digits.empty())
            {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section)
                {
                    section = zeroSection;
                    continue;
                }
            }
        }
        else
            number.scale = 0;
        break;
    }

    // From here places count from the point: `firstDigit` is how many integer places must be
    // filled, and `lastDigit` is minus the number of compulsory decimals. "#000" gives 3, and
    // "0.0#" gives -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific)
        digPos = decimalPos;
    else
    {
        // `digPos` is the place being written: 1 for the units, 0 for the first decimal. `adjust`
        // is how many integer digits the number has beyond the pattern, or lacks when negative:
        // 1234 with "0" gives 4 and 3, 5 with "000" gives 3 and -2.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }

    // Digit places after which a group separator follows, counted from the point.
    std::vector<int> separatorAt;
    if (thousandSeps)
    {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        // For 1234567 this stores 3 and 6. They are used from the back, since writing starts at
        // the highest place.
        for (int total = 3; numDigits > total; total += 3)
            separatorAt.push_back(total);
    }
    int separatorIndex = static_cast<int>(separatorAt.size()) - 1;

    std::string out;
    // A separate negative section has to write its own sign, so the minus is added only when the
    // first section serves.
    if (number.negative && section == 0)
        out += '-';
    bool decimalWritten = false;
    std::size_t cur = 0;
    const auto hasDigit = [&]() { return cur < number.digits.size(); };
    const auto separator = [&]()
    {
        // Must run after a digit is written and before `digPos` moves on: in 1234 the 1 stands at
        // place 4, which is 3 + 1, so the comma follows it.
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 && digPos == separatorAt[separatorIndex] + 1)
        {
            out += ',';
            --separatorIndex;
        }
    };
    src = section;
    char ch = 0;
    while (src < size && (ch = format[src++]) != ';')
    {
        // The first place or point in the pattern first lets out the digits it has no room for, so
        // with "$0" the value 1234 still prints the literal ahead: $, then 123, then the 4 at the
        // '0'.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.'))
        {
            while (adjust > 0)
            {
                out += hasDigit() ? number.digits[cur++] : '0';
                separator();
                --digPos;
                --adjust;
            }
        }
        switch (ch)
        {
        case '#':
        case '0':
        {
            char digit = 0;
            if (adjust < 0)
            {
                // The pattern is wider than the number here, so this place holds no digit yet: it
                // shows '0' from the first compulsory place on, and nothing before that.
                ++adjust;
                digit = digPos <= firstDigit ? '0' : 0;
            }
            else
                digit = hasDigit() ? number.digits[cur++] : (digPos > lastDigit ? '0' : 0);
            if (digit != 0)
            {
                out += digit;
                separator();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten)
                break;
            // Without compulsory decimals or remaining digits the point is left out, so 5 with
            // "0.##" prints 5.
            if (lastDigit < 0 || (decimalPos < digitCount && hasDigit()))
            {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%':
            out += '%';
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < size && format[src] != ch)
                out += format[src++];
            if (src < size)
                ++src;
            break;
        case '\\':
            if (src < size)
                out += format[src++];
            break;
        case 'E':
        case 'e':
        {
            // Without a valid exponent, or after one has been written, the letter is plain text,
            // along with any sign and zeros behind it.
            if (!scientific)
            {
                out += ch;
                if (src < size && (format[src] == '+' || format[src] == '-'))
                    out += format[src++];
                while (src < size && format[src] == '0')
                    out += format[src++];
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < size && format[src] == '0')
                ++zeros;
            else if (src + 1 < size && format[src] == '+' && format[src + 1] == '0')
                positiveSign = true;
            else if (!(src + 1 < size && format[src] == '-' && format[src + 1] == '0'))
            {
                out += ch;
                break;
            }
            while (++src < size && format[src] == '0')
                ++zeros;
            // Subtracts the places before the point: 1234 with "0.00E+00" is rounded to "123" with
            // scale 4 and prints as 1.23E+03. The count of zeros is the minimum exponent length,
            // capped at 10.
            FormatExponent(out, number.digits.empty() ? 0 : number.scale - decimalPos, ch,
                           std::min(zeros, 10), positiveSign);
            scientific = false;
            break;
        }
        default:
            out += ch;
            break;
        }
    }
    return out;
}

std::string FormatReal(double value, std::string_view format, bool single)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Values are first cut to the digits their type holds reliably, which hides binary noise:
    // 1.005 is stored slightly below that, yet becomes "1005" and prints as 1.01 with "F2". The
    // longer lengths are enough to tell any two values of the type apart.
    const int shortDigits = single ? 7 : 15;
    const int longDigits = single ? 9 : 17;
    const Spec spec = ParseSpec(format);
    if (!spec.standard)
        return CustomFormat(RealToNumber(value, shortDigits), format);

    const char letter = Upper(spec.letter);
    if (letter == 'D' || letter == 'X')
        Fail("integer format for a real number", format);
    if (letter == 'R')
    {
        // The shortest of the two lengths that reads back as the same value.
        const Spec general{true, 'G', -1};
        // For 0.1 the short text reads back equal and is returned. One third does not survive 15
        // digits, so it prints as 0.33333333333333331. A float is compared as a float, because
        // `value` is its widened copy.
        std::string text = StandardFormat(RealToNumber(value, shortDigits), general, format);
        const bool same = single ? Culture::ParseFloat(text) == static_cast<float>(value)
                                 : Culture::ParseDouble(text) == value;
        if (same)
            return text;
        return StandardFormat(RealToNumber(value, longDigits), general, format);
    }
    int digits = shortDigits;
    // 'E' has one digit before its decimals, so "E14" still fits in 15 digits and "E15" needs the
    // longer form. Other letters stay with the short length whatever their precision.
    if ((letter == 'E' && spec.precision > shortDigits - 1) ||
        (letter == 'G' && spec.precision > shortDigits))
        digits = longDigits;
    return StandardFormat(RealToNumber(value, digits), spec, format);
}

std::string FormatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format)
{
    // The most decimal digits the type can need, so 'G' without a usable precision never shortens
    // an integer.
    const int digitsOfType = bits == 32 ? 10 : (negative ? 19 : 20);
    const Spec spec = ParseSpec(format);
    if (!spec.standard)
        return CustomFormat(IntegerToNumber(magnitude, negative, digitsOfType), format);
    switch (Upper(spec.letter))
    {
    case 'D':
    case 'G':
        // Writes the digits directly, with zeros between sign and number: -5 with "D3" gives -005.
        // 'G' with a precision goes on to StandardFormat, where 12345 with "G2" becomes 1.2E+04.
        if (Upper(spec.letter) == 'D' || spec.precision < 1)
        {
            std::string text = std::to_string(magnitude);
            if (spec.precision > static_cast<int>(text.size()))
                text.insert(0, spec.precision - text.size(), '0');
            return negative ? "-" + text : text;
        }
        break;
    case 'X':
    {
        // Negative numbers show their two's complement in the type's width.
        std::uint64_t bitsValue = negative ? ~magnitude + 1 : magnitude;
        // The complement is taken in 64 bits, so a 32-bit -1 would show sixteen F's without this
        // mask; with it there are eight.
        if (bits == 32)
            bitsValue &= 0xFFFFFFFFu;
        std::string text =
            spec.letter == 'x' ? fmt::format("{:x}", bitsValue) : fmt::format("{:X}", bitsValue);
        if (spec.precision > static_cast<int>(text.size()))
            text.insert(0, spec.precision - text.size(), '0');
        return text;
    }
    case 'R':
        Fail("round-trip format for an integer", format);
    default:
        break;
    }
    return StandardFormat(IntegerToNumber(magnitude, negative, digitsOfType), spec, format);
}

std::uint64_t Magnitude(std::int64_t value)
{
    // Negates in unsigned arithmetic, because the smallest int64 has no positive counterpart and
    // negating it as signed would overflow.
    return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

} // namespace

// The format reaches only numbers. Strings and booleans ignore it, and an argument without a value
// gives empty text.
std::string NetFormat::Arg::Format(std::string_view format) const
{
    return std::visit(
        [format](const auto& value) -> std::string
        {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return std::string(Culture::FormatBool(value));
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return NetFormat::Format(value, format);
        },
        value_);
}

// Significant, Round and AppendFixed are the steps of a fixed format offered singly, so a caller
// can append to a string it already has. They are meant in that order, since AppendFixed does not
// round.
NetFormat::Digits NetFormat::Significant(double value)
{
    return RealToNumber(value, 15);
}

// Counts significant digits, not decimals: to keep two decimals, pass the number's scale + 2.
void NetFormat::Round(Digits& number, int count)
{
    RoundNumber(number, count);
}

void NetFormat::AppendFixed(std::string& out, const Digits& number, int decimals)
{
    if (number.negative)
        out += '-';
    FormatFixed(out, number, decimals, false);
}

std::string NetFormat::Format(double value, std::string_view format)
{
    return FormatReal(value, format, false);
}

// Widening to double is exact; the flag keeps the digit limits and the read-back test those of a
// float.
std::string NetFormat::Format(float value, std::string_view format)
{
    return FormatReal(static_cast<double>(value), format, true);
}

std::string NetFormat::Format(std::int64_t value, std::string_view format)
{
    return FormatInteger(Magnitude(value), value < 0, 64, format);
}

// The width matters for 'X', and for the digits 'G' allows; the magnitude is taken in 64 bits, so
// the smallest int32 fits too.
std::string NetFormat::Format(std::int32_t value, std::string_view format)
{
    return FormatInteger(Magnitude(value), value < 0, 32, format);
}

std::string NetFormat::Format(std::uint64_t value, std::string_view format)
{
    return FormatInteger(value, false, 64, format);
}

std::string NetFormat::Format(std::uint32_t value, std::string_view format)
{
    return FormatInteger(value, false, 32, format);
}

// Copies text and replaces each {number,width:format} by its argument. Doubled braces stand for
// single ones. Any malformed placeholder throws, and the text built so far is lost.
std::string NetFormat::Composite(std::string_view format, std::span<const Arg> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    const std::size_t size = format.size();
    const auto fail = [&](std::string_view what)
    { throw std::invalid_argument(fmt::format("{} at {} in \"{}\"", what, i, format)); };
    const auto skipSpaces = [&]()
    {
        while (i < size && format[i] == ' ')
            ++i;
    };
    const auto readNumber = [&]()
    {
        std::size_t value = 0;
        while (i < size && IsDigit(format[i]))
        {
            value = value * 10 + static_cast<std::size_t>(format[i++] - '0');
            // Checked after each digit, so the value can't overflow and a width can't ask for a
            // million or more spaces.
            if (value >= 1'000'000)
                fail("number too large");
        }
        return value;
    };

    while (i < size)
    {
        const char c = format[i];
        if (c == '}')
        {
            if (i + 1 < size && format[i + 1] == '}')
            {
                out += '}';
                i += 2;
                continue;
            }
            fail("unmatched '}'");
        }
        if (c != '{')
        {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < size && format[i + 1] == '{')
        {
            out += '{';
            i += 2;
            continue;
        }
        // The number must follow the brace at once; spaces are accepted only after it and around
        // the width.
        ++i;
        if (i >= size || !IsDigit(format[i]))
            fail("expected an argument number");
        const std::size_t index = readNumber();
        skipSpaces();
        std::size_t width = 0;
        bool leftAligned = false;
        if (i < size && format[i] == ',')
        {
            ++i;
            skipSpaces();
            if (i < size && format[i] == '-')
            {
                leftAligned = true;
                ++i;
            }
            if (i >= size || !IsDigit(format[i]))
                fail("expected an alignment");
            width = readNumber();
            skipSpaces();
        }
        std::string_view spec;
        if (i < size && format[i] == ':')
        {
            const std::size_t start = ++i;
            // The first '}' ends the format, even inside quotes, so a pattern in a placeholder
            // can't contain a brace.
            while (i < size && format[i] != '}')
            {
                if (format[i] == '{')
                    fail("'{' inside a format");
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= size || format[i] != '}')
            fail("missing '}'");
        ++i;
        if (index >= args.size())
            fail(fmt::format("no argument {} (of {})", index, args.size()));
        const std::string text = args[index].Format(spec);
        // The width is a minimum and longer text is not cut: 42 with {0,5} gets three spaces
        // before it, with {0,-5} three after. It counts chars, so a character stored in several
        // bytes uses up more than one.
        if (!leftAligned && text.size() < width)
            out.append(width - text.size(), ' ');
        out += text;
        if (leftAligned && text.size() < width)
            out.append(width - text.size(), ' ');
    }
    return out;
}
