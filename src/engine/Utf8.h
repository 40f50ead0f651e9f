#pragma once

#include <string_view>

namespace engine
{

// Checks on UTF-8 text received from files, saves and callers.
class Utf8
{
public:
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
};

} // namespace engine
