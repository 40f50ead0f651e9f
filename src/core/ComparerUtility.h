#pragma once

#include <utility>

// Comparison of (value, rank) pairs for sorting: callers swap the arguments for descending order.
class ComparerUtility
{
public:
    // 0 when the ranks are equal, 1 when start's is larger, -1 otherwise.
    template <typename T>
    static int ComparerTuppleValue(const std::pair<T, int>& start, const std::pair<T, int>& to)
    {
        if (start.second == to.second)
            return 0;
        return start.second > to.second ? 1 : -1;
    }
};
