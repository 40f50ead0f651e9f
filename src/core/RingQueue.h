#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A first-in-first-out queue on one ring of slots that grows when full and is never given back. A
// queue that fills and drains all the time (a pool, a queue emptied every frame) stops asking the
// heap once it has held its largest count. A slot out of use keeps an empty value.
template <typename T>
class RingQueue
{
public:
    RingQueue() = default;
    explicit RingQueue(std::size_t capacity) : _slots(capacity) {}

    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }
    // The items it holds before it grows.
    std::size_t Capacity() const { return _slots.size(); }

    void Push(T item)
    {
        if (_count == _slots.size())
            Grow();
        _slots[Slot(_count)] = std::move(item);
        ++_count;
    }
    // The item that has waited longest; the queue must not be empty.
    T& Front() { return _slots[_head]; }
    // Takes that item out.
    T Pop()
    {
        T item = std::exchange(_slots[_head], T{});
        _head = Slot(1);
        --_count;
        return item;
    }
    void Clear()
    {
        while (!Empty())
            Pop();
        _head = 0;
    }

private:
    // fromHead is at most the ring's size, so one wrap is enough (no division on every step).
    std::size_t Slot(std::size_t fromHead) const
    {
        const std::size_t slot = _head + fromHead;
        return slot >= _slots.size() ? slot - _slots.size() : slot;
    }
    void Grow()
    {
        std::vector<T> grown(std::max<std::size_t>(8, _slots.size() * 2));
        for (std::size_t i = 0; i < _count; ++i)
            grown[i] = std::move(_slots[Slot(i)]);
        _slots = std::move(grown);
        _head = 0;
    }

    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};
