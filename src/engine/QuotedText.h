#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

// Outside text (cells, file names, JSON values) as a message shows it: control characters written
// as escapes so that a file cannot move the cursor, retitle or clear the terminal, and long text cut
// to a short prefix with its length so that one huge cell cannot flood the output.
class QuotedText
{
public:
    static constexpr std::size_t kShownBytes = 80;

    // At most `shownBytes` bytes of the text (cut at a character boundary) with control characters
    // escaped; a cut text ends with "... (N bytes)".
    static std::string Of(std::string_view text, std::size_t shownBytes = kShownBytes);
    // The whole text with control characters escaped: C0 controls and DEL as \n, \r, \t or \xNN,
    // the C1 controls (U+0080 to U+009F) as \u0080 to \u009F. `keepLineBreaks` leaves '\n' as it is.
    static std::string Escape(std::string_view text, bool keepLineBreaks = false);
};

} // namespace engine
