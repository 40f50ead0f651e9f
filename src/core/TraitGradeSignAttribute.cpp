#include "core/TraitGradeSignAttribute.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace
{

// Each channel clamped to 0..1 and scaled to 0..255, halves to even, like every hex colour
// our rich text carries.
int Channel(float value)
{
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f;
    return static_cast<int>(std::nearbyint(scaled));
}

} // namespace

TraitGradeSignAttribute::TraitGradeSignAttribute(std::string name, engine::Color color)
    : Name(std::move(name)), ColorCode(color)
{
    ColorName = fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.r), Channel(color.g),
                            Channel(color.b), Name);
}
