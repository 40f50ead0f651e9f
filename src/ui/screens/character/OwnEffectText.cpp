/*
 * Splits the text at its only plus sign and wraps the rest in a colour tag, putting a space of its
 * own before the tag.
 */
#include "ui/screens/character/OwnEffectText.h"

#include "core/StringExtension.h"

#include <fmt/format.h>

std::string OwnEffectText::Coloured(const std::string& text)
{
    const std::size_t plus = text.find('+');
    if (plus == std::string::npos || text.find('+', plus + 1) != std::string::npos)
        return text;
    return fmt::format("{0} <color={1}>+{2}</color>", text.substr(0, plus), StringExtension::HexColor_Green,
                       text.substr(plus + 1));
}
