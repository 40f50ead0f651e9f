/*
 * Wraps text in opening and closing rich-text tags. The text is inserted unchanged, so calls can
 * be nested: ToBold(ToYellow(x)) puts the colour tags inside the bold ones, and empty text still
 * yields both tags.
 */
#include "core/StringExtension.h"

#include <fmt/format.h>

std::string StringExtension::ToYellow(std::string_view text)
{
    return fmt::format("<color={}>{}</color>", HexColor_Yellow, text);
}

std::string StringExtension::ToGreen(std::string_view text)
{
    return fmt::format("<color={}>{}</color>", HexColor_Green, text);
}

std::string StringExtension::ToBold(std::string_view text)
{
    return fmt::format("<b>{}</b>", text);
}

std::string StringExtension::ToOutline(std::string_view text)
{
    return fmt::format("<font=\"BR B\" material=\"BR B SDF BlackOutline\">{}</font>", text);
}

std::string StringExtension::ToNormalMaterial(std::string_view text)
{
    return fmt::format("<font=\"BR B\" material=\"BR B SDF Base\">{}</font>", text);
}
