/*
 * Validates UTF-8 in one forward pass, taking each sequence length from its lead byte and
 * rejecting at the first malformed byte; empty text is valid.
 */
#include "engine/Utf8.h"

#include <cstddef>

namespace engine
{

bool Utf8::IsValid(std::string_view text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n)
    {
        const unsigned char c = s[i];
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        // C0 and C1 are left out because they could only encode values below 0x80, which take one
        // byte.
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
        {
            length = 3;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            if (c == 0xED)
                hi = 0x9F; // surrogates
        }
        else if (c >= 0xF0 && c <= 0xF4)
        {
            length = 4;
            if (c == 0xF0)
                lo = 0x90; // overlong
            if (c == 0xF4)
                hi = 0x8F; // above U+10FFFF
        }
        else
            return false;
        // The length test comes first so that a sequence cut off at the end is rejected before s[i
        // + 1] is read. E0 80 80 fails here, as 80 is below A0.
        if (n - i < length || s[i + 1] < lo || s[i + 1] > hi)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

} // namespace engine
