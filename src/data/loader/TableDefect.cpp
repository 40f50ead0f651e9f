#include "data/loader/TableDefect.h"

#include <fmt/format.h>

std::string TableDefect::ToString() const
{
    std::string out = table;
    if (key)
        out += fmt::format(", row {}", *key);
    if (line != 0)
        out += key ? fmt::format(" (line {})", line) : fmt::format(", line {}", line);
    if (!column.empty())
        out += fmt::format(", column \"{}\"", column);
    out += ": ";
    out += message;
    return out;
}
