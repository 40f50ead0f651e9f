#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui
{

// UTF-8 text seen as UTF-16 units, for effects that count characters the way the screens do
// (the typewriter adds one unit per step). A prefix never cuts a code point in half: a
// character outside the basic plane (two units) appears once both of its units are counted.
class Utf16
{
public:
    // The next code point at `offset` (moved past it); malformed bytes read as U+FFFD one by one.
    static char32_t Next(std::string_view utf8, std::size_t& offset);
    static void Append(std::string& utf8, char32_t codePoint);
    // Length in UTF-16 units.
    static std::size_t Length(std::string_view utf8);
    // The longest run of whole code points from the start that fits in `units` UTF-16 units.
    static std::string_view Prefix(std::string_view utf8, std::size_t units);
};

} // namespace engine::ui
