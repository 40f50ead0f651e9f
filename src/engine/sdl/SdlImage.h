#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

// An image file read into plain pixels (for screenshots checked by tests and tools).
class SdlImage
{
public:
    struct Pixel
    {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    // False with the reason when the file does not decode.
    bool Load(const std::string& file, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace engine
