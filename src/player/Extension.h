#pragma once

#include "engine/OrderedMap.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

// Content comparison of the save record's collections, for the change tracking: arrays and lists
// element by element in order, maps by keys and values whatever their order. Floating values compare
// by value with NaN equal to NaN, so a NaN does not count as a change on every upload.
class Extension
{
public:
    template <typename T, std::size_t N>
    static bool Equal(const std::array<T, N>& a, const std::array<T, N>& b)
    {
        for (std::size_t i = 0; i < N; ++i)
            if (!Same(a[i], b[i]))
                return false;
        return true;
    }

    template <typename T>
    static bool Equal(const std::vector<T>& a, const std::vector<T>& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i]))
                return false;
        return true;
    }

    template <typename K, typename V>
    static bool Equal(const engine::OrderedMap<K, V>& a, const engine::OrderedMap<K, V>& b)
    {
        if (a.size() != b.size())
            return false;
        // Maps copied from one another share their order; walk both and look keys up only after the
        // first place where the orders part.
        auto ia = a.begin();
        for (auto ib = b.begin(); ia != a.end() && ia->first == ib->first; ++ia, ++ib)
            if (!Same(ia->second, ib->second))
                return false;
        for (; ia != a.end(); ++ia)
        {
            auto found = b.find(ia->first);
            if (found == b.end() || !Same(ia->second, found->second))
                return false;
        }
        return true;
    }

private:
    template <typename T>
    static bool Same(const T& a, const T& b)
    {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }
};
