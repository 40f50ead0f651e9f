#pragma once

#include "engine/render/PixelRect.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::render
{

// The part of the game area a device keeps for itself (a notch, rounded corners, a home bar), in
// pixels of the game area. The world camera fits the rest.
struct SafeAreaInset
{
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    // The area without the inset; an inset larger than the area leaves at least one pixel.
    PixelRect Apply(const PixelRect& area) const;

    // "TOP,RIGHT,BOTTOM,LEFT" in pixels, each 0 or more; nullopt with the reason in `error`.
    static std::optional<SafeAreaInset> Parse(std::string_view text, std::string& error);
};

} // namespace engine::render
