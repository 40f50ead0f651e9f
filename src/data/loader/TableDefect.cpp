/*
 * Builds a defect's one-line text, leaving out each part that is not known.
 */
#include "data/loader/TableDefect.h"

#include "engine/QuotedText.h"

#include <fmt/format.h>

std::string TableDefect::ToString() const
{
    std::string out = engine::QuotedText::Escape(table);
    // Tests for the presence of a key, not its value, so row 0 is still named.
    if (key)
        out += fmt::format(", row {}", *key);
    if (line != 0)
        out += key ? fmt::format(" (line {})", line) : fmt::format(", line {}", line);
    if (!column.empty())
        out += fmt::format(", column \"{}\"", engine::QuotedText::Of(column));
    out += ": ";
    out += engine::QuotedText::Escape(message);
    return out;
}
