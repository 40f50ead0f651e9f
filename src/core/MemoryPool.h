#pragma once

#include "core/RingQueue.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <algorithm>
#include <functional>
#include <type_traits>

// First-in-first-out pool. An empty pool hands out the empty value and the caller makes a
// fresh item, which hands itself back through Register when it is done. Pooled objects are
// never destroyed during play; only Clear destroys them.
template <typename T>
class MemoryPool
{
public:
    using del_Register = std::function<void(T)>;

    explicit MemoryPool(int capacity = 0) : m_pool(static_cast<std::size_t>(std::max(capacity, 0))) {}
    void Register(T item) { m_pool.Push(std::move(item)); }
    T GetItem() { return m_pool.Empty() ? T{} : m_pool.Pop(); }
    void Clear();
    std::size_t Count() const { return m_pool.Count(); }

private:
    static void DestroyIfLive(T& item);

    RingQueue<T> m_pool;
};

template <typename T>
void MemoryPool<T>::Clear()
{
    while (!m_pool.Empty())
    {
        T item = m_pool.Pop();
        DestroyIfLive(item);
    }
}

namespace memory_pool_detail
{
template <typename U>
struct IsRef : std::false_type
{
};
template <typename U>
struct IsRef<engine::Ref<U>> : std::true_type
{
};
} // namespace memory_pool_detail

template <typename T>
void MemoryPool<T>::DestroyIfLive(T& item)
{
    engine::Object* object = nullptr;
    if constexpr (memory_pool_detail::IsRef<T>::value)
        object = item.Get();
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<engine::Object, std::remove_pointer_t<T>>)
        object = item ? engine::Object::Resolve(item->handle()) : nullptr;
    if (!object)
        return;
    // A pooled component goes with its object.
    if (auto* component = dynamic_cast<engine::Component*>(object))
        object = &component->gameObject();
    engine::GameObject::DestroyImmediate(object);
}
