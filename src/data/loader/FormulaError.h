#pragma once

#include <stdexcept>
#include <string>

// A formula cell that cannot be computed: unreadable text, a bad zero value, a reference that does not
// go down in level. Raised to the caller of GetValue; the calculator's cache is left as it was.
class FormulaError : public std::runtime_error
{
public:
    explicit FormulaError(const std::string& message) : std::runtime_error(message) {}
};
