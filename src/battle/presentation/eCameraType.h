#pragma once

#include <cstdint>
#include <string_view>

// The two cameras: the world one that follows the hero, and the one that draws the interface.
enum class eCameraType : std::int32_t
{
    MainCamera = 0,
    UICamera = 1,
};

// The name of a camera type, which is also its template's name under "Camera/".
constexpr std::string_view CameraTypeName(eCameraType type)
{
    return type == eCameraType::UICamera ? "UICamera" : "MainCamera";
}
