/*
 * Converts between UTF-8 bytes and code points and measures text in UTF-16 units. Length and
 * Prefix both step through Next, so they count malformed input alike, one unit for each replaced
 * byte. Append goes the other way, and nothing is kept between calls.
 */
#include "engine/ui/Utf16.h"

namespace engine::ui
{

// The offset must be below the size, since the first byte is read unchecked. Each call moves it by
// at least one byte, which is what ends the loops in Length and Prefix.
char32_t Utf16::Next(std::string_view s, std::size_t& i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80)
    {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0)
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    else if ((b0 & 0xF0) == 0xE0)
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    else if ((b0 & 0xF8) == 0xF0)
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    else
    {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size())
    {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k)
    {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80)
        {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past the end of Unicode and surrogates. C0 80 decodes to 0,
    // below the two-byte minimum 0x80, and reads as two U+FFFD: one byte is skipped, and 80 cannot
    // start a character.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void Utf16::Append(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t Utf16::Length(std::string_view s)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < s.size();)
        units += Next(s, i) >= 0x10000 ? 2 : 1;
    return units;
}

std::string_view Utf16::Prefix(std::string_view s, std::size_t units)
{
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < s.size())
    {
        std::size_t next = i;
        const std::size_t cost = Next(s, next) >= 0x10000 ? 2 : 1;
        // With 2 units, "a" followed by an emoji gives "a": 1 + 2 exceeds 2, and i still marks the
        // end of the last whole character.
        if (used + cost > units)
            break;
        used += cost;
        i = next;
    }
    return s.substr(0, i);
}

} // namespace engine::ui
