#pragma once

#include "core/RecyclingAllocator.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that walks its entries in slot order, where a new entry takes the slot the most recent
// removal freed, else a new slot after all others. Searches over the live actors and effects walk
// it, so this order decides, for example, which enemy a hero targets first.
template <typename K, typename V>
class SlotDictionary
{
public:
    using Entry = std::pair<K, V>;

    // Adds or replaces; a replaced entry keeps its slot. True when the key was new.
    bool Set(const K& key, V value);
    // Removes the entry; false when the key is absent.
    bool Remove(const K& key);
    bool Contains(const K& key) const { return _slotOf.contains(key); }
    // The value of a key, or null.
    V* Find(const K& key);
    const V* Find(const K& key) const;
    std::size_t Count() const { return _slotOf.size(); }
    void Clear();

    // Calls fn(key, value) for every entry in slot order; fn returns false to stop the walk.
    // Entries must not be added or removed meanwhile.
    template <typename Fn>
    void ForEach(Fn&& fn) const;

private:
    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _freeSlots; // the most recently freed last
    // Its nodes are reused: actors and effects come and go all through play.
    std::unordered_map<K, std::size_t, std::hash<K>, std::equal_to<K>,
                       RecyclingAllocator<std::pair<const K, std::size_t>>>
        _slotOf;
};

template <typename K, typename V>
bool SlotDictionary<K, V>::Set(const K& key, V value)
{
    if (const auto found = _slotOf.find(key); found != _slotOf.end())
    {
        _slots[found->second]->second = std::move(value);
        return false;
    }
    std::size_t slot = _slots.size();
    if (!_freeSlots.empty())
    {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[slot].emplace(key, std::move(value));
    }
    else
    {
        _slots.emplace_back(std::in_place, key, std::move(value));
    }
    _slotOf.emplace(key, slot);
    return true;
}

template <typename K, typename V>
bool SlotDictionary<K, V>::Remove(const K& key)
{
    const auto found = _slotOf.find(key);
    if (found == _slotOf.end())
        return false;
    _slots[found->second].reset();
    _freeSlots.push_back(found->second);
    _slotOf.erase(found);
    return true;
}

template <typename K, typename V>
V* SlotDictionary<K, V>::Find(const K& key)
{
    const auto found = _slotOf.find(key);
    return found == _slotOf.end() ? nullptr : &_slots[found->second]->second;
}

template <typename K, typename V>
const V* SlotDictionary<K, V>::Find(const K& key) const
{
    const auto found = _slotOf.find(key);
    return found == _slotOf.end() ? nullptr : &_slots[found->second]->second;
}

template <typename K, typename V>
void SlotDictionary<K, V>::Clear()
{
    _slots.clear();
    _freeSlots.clear();
    _slotOf.clear();
}

template <typename K, typename V>
template <typename Fn>
void SlotDictionary<K, V>::ForEach(Fn&& fn) const
{
    for (const auto& slot : _slots)
        if (slot && !fn(slot->first, slot->second))
            return;
}
