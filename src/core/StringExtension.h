#pragma once

#include <string>
#include <string_view>

// Rich-text wrappers for the labels.
class StringExtension
{
public:
    static constexpr std::string_view HexColor_Yellow = "#ffc000";
    static constexpr std::string_view HexColor_Green = "#74C754";

    static std::string ToYellow(std::string_view text);
    static std::string ToGreen(std::string_view text);
    static std::string ToBold(std::string_view text);
    // The bold font with its black outline material.
    static std::string ToOutline(std::string_view text);
    // The bold font with its plain material.
    static std::string ToNormalMaterial(std::string_view text);
};
