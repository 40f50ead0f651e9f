/*
 * Checks an allocator that keeps the storage of a freed single object for the next one of the same
 * type, while arrays are allocated and returned as a whole.
 */
#include "core/RecyclingAllocator.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

struct Handle
{
    int value = 0;
};

TEST(RecyclingAllocator, AFreedObjectsStorageServesTheNextOfItsType)
{
    if (!RecyclingAllocator<Handle>::Recycles)
        GTEST_SKIP() << "the sanitizer build allocates every object on its own";
    // The address outlives its object on purpose; it is compared and never dereferenced.
    const Handle* first = nullptr;
    {
        auto handle = std::allocate_shared<Handle>(RecyclingAllocator<Handle>{});
        first = handle.get();
    }
    auto again = std::allocate_shared<Handle>(RecyclingAllocator<Handle>{});
    EXPECT_EQ(again.get(), first);
    // The recycled block is still held by the previous handle here, so this one needs storage of
    // its own.
    auto another = std::allocate_shared<Handle>(RecyclingAllocator<Handle>{});
    EXPECT_NE(another.get(), first) << "a block is handed out once at a time";
}

TEST(RecyclingAllocator, ArraysGoToTheHeapAndComeBackWhole)
{
    RecyclingAllocator<Handle> allocator;
    Handle* array = allocator.allocate(3);
    array[2].value = 7;
    EXPECT_EQ(array[2].value, 7);
    // The count must match the one given to allocate, as for any standard allocator.
    allocator.deallocate(array, 3);
}

} // namespace
