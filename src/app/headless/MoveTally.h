#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app
{

// What a headless move has done, as named counts ("daily quests claimed" 3) in the order the move
// names them. The tallies of several sessions add up, so a day's line or a week's is the sum of
// its sessions'.
class MoveTally
{
public:
    MoveTally() = default;
    MoveTally(std::initializer_list<std::pair<std::string_view, std::int64_t>> counts);

    // Adds `n` to the count `name`, made at the end when it is new.
    void Add(std::string_view name, std::int64_t n);
    // Adds every count of `other`.
    void Merge(const MoveTally& other);
    // The count `name`; 0 when it was never named.
    std::int64_t Count(std::string_view name) const;
    // No count above 0.
    bool Empty() const;
    // "name n, name n" of the counts above 0; empty when there are none.
    std::string Text() const;

private:
    std::vector<std::pair<std::string, std::int64_t>> counts_;
};

} // namespace app
