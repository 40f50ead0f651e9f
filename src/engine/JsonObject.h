#pragma once

#include "engine/OrderedMap.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine
{

// The object of an OrderedJson: keys in the order they came, found by hash. A document of many keys
// loads in linear time, where a list-backed ordered object searches the whole list for every key.
// The parameters after the value are the JSON library's and are not used.
template <typename K, typename V, typename = void, typename = void>
class JsonObject : public OrderedMap<K, V>
{
    using Base = OrderedMap<K, V>;

public:
    // Not transparent: every lookup goes through a key.
    using key_compare = std::equal_to<K>;

    using Base::Base;
    JsonObject() = default;
    template <typename It>
    JsonObject(It first, It last)
    {
        insert(first, last);
    }

    using Base::insert;
    template <typename It>
    void insert(It first, It last)
    {
        for (; first != last; ++first)
            this->emplace(first->first, first->second);
    }
    typename Base::size_type count(const K& key) const { return this->contains(key) ? 1 : 0; }
    typename Base::size_type max_size() const noexcept
    {
        return static_cast<typename Base::size_type>(std::numeric_limits<std::ptrdiff_t>::max());
    }
    typename Base::const_iterator cbegin() const noexcept { return this->begin(); }
    typename Base::const_iterator cend() const noexcept { return this->end(); }
};

// JSON whose objects keep their keys' order (documents whose format fixes it, maps the game walks in
// order) and find them by hash.
using OrderedJson = nlohmann::basic_json<JsonObject>;

} // namespace engine
