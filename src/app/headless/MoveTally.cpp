/*
 * Keeps named counts in a list ordered by when a name first came. The constructor and Merge both
 * go through Add, so a repeated name is summed and not listed twice.
 */
#include "app/headless/MoveTally.h"

#include <algorithm>
#include <fmt/format.h>

namespace app
{

MoveTally::MoveTally(std::initializer_list<std::pair<std::string_view, std::int64_t>> counts)
{
    for (const auto& [name, n] : counts)
        Add(name, n);
}

void MoveTally::Add(std::string_view name, std::int64_t n)
{
    const auto found = std::ranges::find(counts_, name, &std::pair<std::string, std::int64_t>::first);
    if (found == counts_.end())
        counts_.emplace_back(name, n);
    else
        found->second += n;
}

void MoveTally::Merge(const MoveTally& other)
{
    for (const auto& [name, n] : other.counts_)
        Add(name, n);
}

std::int64_t MoveTally::Count(std::string_view name) const
{
    const auto found = std::ranges::find(counts_, name, &std::pair<std::string, std::int64_t>::first);
    return found == counts_.end() ? 0 : found->second;
}

bool MoveTally::Empty() const
{
    return std::ranges::none_of(counts_, [](const auto& count) { return count.second > 0; });
}

std::string MoveTally::Text() const
{
    std::string text;
    // The comma depends on the text so far, so a skipped count leaves no gap: a 2, b 0, c 1 gives
    // "a 2, c 1".
    for (const auto& [name, n] : counts_)
        if (n > 0)
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, n);
    return text;
}

} // namespace app
