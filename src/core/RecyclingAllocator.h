#pragma once

#include <cstddef>
#include <memory>

// An allocator for objects the game makes and drops all the time (timers, load handles, map
// nodes): a freed single object goes on a free list of its type and the next one made takes it
// back, so steady play stops asking the heap. A list never holds more blocks than were once live
// together, and keeps them for the life of the thread. Arrays go to the heap as usual. The address
// sanitizer build allocates every object on its own to keep finding use-after-free.
template <typename T>
class RecyclingAllocator
{
public:
    using value_type = T;
    // Whether freed objects are kept for reuse (not in the address sanitizer build).
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Recycles = false;
#else
    static constexpr bool Recycles = true;
#endif

    RecyclingAllocator() noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept // NOLINT: rebinding is implicit
    {
    }

    T* allocate(std::size_t n)
    {
        if (!Recycles || n != 1)
            return std::allocator<T>{}.allocate(n);
        if (Block* block = freeList)
        {
            freeList = block->next;
            return reinterpret_cast<T*>(block);
        }
        return reinterpret_cast<T*>(std::allocator<Block>{}.allocate(1));
    }

    void deallocate(T* object, std::size_t n) noexcept
    {
        if (!Recycles || n != 1)
        {
            std::allocator<T>{}.deallocate(object, n);
            return;
        }
        auto* block = reinterpret_cast<Block*>(object);
        block->next = freeList;
        freeList = block;
    }

    template <typename U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    union Block
    {
        Block* next;
        alignas(T) std::byte storage[sizeof(T)];
    };
    static inline thread_local Block* freeList = nullptr;
};
