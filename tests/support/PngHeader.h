#pragma once

#include <string>

namespace testing_support
{

// The first 24 bytes of a PNG of that size: all that the layout and the drawing read of a picture
// before a back end decodes it.
inline std::string PngHeader(int width, int height)
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (int v : {width, height})
        for (int shift : {24, 16, 8, 0})
            bytes += static_cast<char>((v >> shift) & 0xff);
    return bytes;
}

} // namespace testing_support
