#pragma once

#include <fmt/format.h>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

// A text formatted again and again into one kept string: clearing keeps its capacity, so once it
// has been as long, a new one costs no allocation. What Format returns stands until the next
// Format on the same KeptText.
class KeptText
{
public:
    template <typename... Args>
    std::string_view Format(fmt::format_string<Args...> format, Args&&... args)
    {
        _text.clear();
        fmt::format_to(std::back_inserter(_text), format, std::forward<Args>(args)...);
        return _text;
    }

private:
    std::string _text;
};
