/*
 * Numbers the camera's screen transitions from 0 without gaps, so that a value can index a table,
 * and turns a value into its text. End closes the list and doubles as the count, and the name
 * table is one entry larger than that to hold End's own name. The table follows the numeric order
 * of the enumerators, so a new transition needs its number before End and its name at the same
 * place in the table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The screen transitions a camera can play; End is none.
enum class eCameraFadeType : std::int32_t
{
    BandWipe = 0,
    BarnDoorOpenVertical = 1,
    BarnDoorStretch = 2,
    BattleWipe = 3,
    BattleWipeExtreme = 4,
    Blur = 5,
    Fade = 6,
    Rubicks = 7,
    RubicksHorizontal = 8,
    RubicksVertical = 9,
    Zoom = 10,
    ZoomCustom = 11,
    ZoomSmall = 12,
    WhiteFade = 13,
    End = 14,
};

inline constexpr int kCameraFadeTypeCount = static_cast<int>(eCameraFadeType::End);

// The name of a transition, which is also its template's name under "FadeEffect/"; "End" for End.
constexpr std::string_view CameraFadeTypeName(eCameraFadeType type)
{
    // The count fixes the size: one name too many does not compile, while one too few leaves an
    // empty view in the last place.
    constexpr std::array<std::string_view, kCameraFadeTypeCount + 1> names{"BandWipe",
                                                                           "BarnDoorOpenVertical",
                                                                           "BarnDoorStretch",
                                                                           "BattleWipe",
                                                                           "BattleWipeExtreme",
                                                                           "Blur",
                                                                           "Fade",
                                                                           "Rubicks",
                                                                           "RubicksHorizontal",
                                                                           "RubicksVertical",
                                                                           "Zoom",
                                                                           "ZoomCustom",
                                                                           "ZoomSmall",
                                                                           "WhiteFade",
                                                                           "End"};
    // A negative value becomes a huge unsigned one here, so the single upper bound check below
    // rejects it too.
    const auto position = static_cast<std::size_t>(type);
    // Position 6 gives "Fade"; 15 or a negative value falls outside the 15 entries and reads as
    // "End".
    return position < names.size() ? names[position] : "End";
}
