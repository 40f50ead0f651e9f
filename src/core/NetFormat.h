#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Number texts in the formats our tables, screens and formulas were written for: the standard
// ones ("E6", "F2", "G15", "N0", "D2", "X", "P1", "C", "R") and the custom patterns ("#0.0e0",
// "0.00", "#,##0", sections with ';'), in United States English. A double is first taken to 15
// significant digits (a float to 7; "E15"+ and "G16"+ take 17, or 9 for a float), and digits are
// then rounded half away from zero at the last place shown, so 12.345 shows as "12.35" with "F2"
// where printf would write "12.34". Not-a-number and the infinities show as "NaN", "Infinity" and
// "-Infinity" whatever the format. A format that is neither standard nor custom, or a standard
// letter that does not suit the value ("D" for a real), throws std::invalid_argument.
class NetFormat
{
public:
    // One argument of a composite format: a number, a boolean, a text or nothing (shown empty).
    class Arg
    {
    public:
        Arg() = default;
        Arg(bool value) : value_(value) {}
        template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Arg(T value)
        {
            if constexpr (std::is_signed_v<T>)
            {
                if constexpr (sizeof(T) <= 4)
                    value_ = static_cast<std::int32_t>(value);
                else
                    value_ = static_cast<std::int64_t>(value);
            }
            else
            {
                if constexpr (sizeof(T) <= 4)
                    value_ = static_cast<std::uint32_t>(value);
                else
                    value_ = static_cast<std::uint64_t>(value);
            }
        }
        Arg(float value) : value_(value) {}
        Arg(double value) : value_(value) {}
        Arg(std::string value) : value_(std::move(value)) {}
        Arg(std::string_view value) : value_(std::string(value)) {}
        Arg(const char* value) : value_(std::string(value)) {}

        // The argument's text under a format (the format is ignored for texts and booleans).
        std::string Format(std::string_view format) const;

    private:
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float,
                     double, std::string>
            value_;
    };

    // A number as significant digits: value = 0.d1d2d3... x 10^scale. No trailing zeros; no digits
    // at all for zero.
    struct Digits
    {
        std::string digits;
        int scale = 0;
        bool negative = false;
        // The digits a plain "G" shows.
        int precision = 15;
    };
    // The digits every format of a double starts from (15 significant ones), the pieces of "F"
    // (rounding to `count` digits half away from zero, the fixed text with its sign), so that a
    // text built of several roundings of one number reads its digits once.
    static Digits Significant(double value);
    static void Round(Digits& number, int count);
    static void AppendFixed(std::string& out, const Digits& number, int decimals);

    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    static std::string Format(std::int64_t value, std::string_view format);
    static std::string Format(std::int32_t value, std::string_view format);
    static std::string Format(std::uint64_t value, std::string_view format);
    static std::string Format(std::uint32_t value, std::string_view format);

    // The text of a value without a format: "G" (15 digits for a double, 7 for a float).
    static std::string ToString(double value) { return Format(value, ""); }
    static std::string ToString(float value) { return Format(value, ""); }

    // Fills "{index[,alignment][:format]}" items with the arguments; "{{" and "}}" stand for the
    // braces themselves. Throws std::invalid_argument for a malformed item, a stray brace or an
    // index without an argument.
    static std::string Composite(std::string_view format, std::span<const Arg> args);
    static std::string Composite(std::string_view format, std::initializer_list<Arg> args)
    {
        return Composite(format, std::span<const Arg>(args.begin(), args.size()));
    }
};
