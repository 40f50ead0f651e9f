#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The pooled widgets of the world-space field layer; each value's name is its template's name
// under "UI/FieldUI/".
enum class EFieldUIType : std::int32_t
{
    HPBar = 0,
    DamageText = 1,
    SpeachBubble = 2,
    BGEffect = 3,
};

// The pooled widgets of the screen-space twin under the safe area.
enum class ESafeAreaFieldUIType : std::int32_t
{
    ObtainedAsset = 0,
};

constexpr std::array<std::string_view, 4> kFieldUITypeNames{"HPBar", "DamageText", "SpeachBubble",
                                                            "BGEffect"};
// How many widgets of a kind the pools start with (more are made while all are showing).
constexpr std::array<int, 4> kFieldUIPoolCapacity{20, 20, 20, 1};
constexpr int kSafeAreaFieldUIPoolCapacity = 10;
