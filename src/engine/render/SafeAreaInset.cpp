/*
 * Reads four comma-separated insets and cuts them off a rectangle; Parse lets through only finite
 * values of 0 or more, and Apply does not check again.
 */
#include "engine/render/SafeAreaInset.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace engine::render
{

PixelRect SafeAreaInset::Apply(const PixelRect& area) const
{
    // Size and offset are clamped apart: area.w 100, left 80 and right 40 give width 1 at offset
    // 80.
    const float w = std::max(1.0f, area.w - left - right);
    const float h = std::max(1.0f, area.h - top - bottom);
    return {area.x + std::min(left, area.w - 1.0f), area.y + std::min(top, area.h - 1.0f), w, h};
}

std::optional<SafeAreaInset> SafeAreaInset::Parse(std::string_view text, std::string& error)
{
    std::vector<float> values;
    std::size_t start = 0;
    // With `<=` a trailing comma yields one more, empty part, so "1,2,3,4," is refused, as is
    // empty text.
    while (start <= text.size())
    {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so without the `end` test "12px"
        // would pass as 12.
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || !std::isfinite(value) ||
            value < 0.0f)
        {
            error = fmt::format("safe-area inset \"{}\": \"{}\" is not a number of pixels of 0 or more", text,
                                part);
            return std::nullopt;
        }
        values.push_back(value);
        start = comma + 1;
    }
    if (values.size() != 4)
    {
        error = fmt::format("safe-area inset \"{}\": give four values, TOP,RIGHT,BOTTOM,LEFT", text);
        return std::nullopt;
    }
    return SafeAreaInset{values[0], values[1], values[2], values[3]};
}

} // namespace engine::render
