/*
 * Checks a growing ring-buffer queue: order is kept when items wrap round and when the ring is
 * enlarged, a steady load causes no growth, and popped slots release what they held.
 */
#include "core/RingQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

// Empties the queue as it reads, so the result shows the order in which items leave.
std::vector<int> Drain(RingQueue<int>& queue)
{
    std::vector<int> out;
    while (!queue.Empty())
        out.push_back(queue.Pop());
    return out;
}

TEST(RingQueue, KeepsFirstInFirstOutAcrossTheWrapAndTheGrowth)
{
    RingQueue<int> queue(4);
    for (int i = 0; i < 3; ++i)
        queue.Push(i);
    // Two pops move the front away from the start of the ring, which gives later pushes room to
    // wrap into.
    EXPECT_EQ(queue.Pop(), 0);
    EXPECT_EQ(queue.Pop(), 1);
    // 3 and 4 wrap round the end of the ring; 5 to 9 make it grow with the wrap in place.
    for (int i = 3; i < 10; ++i)
        queue.Push(i);
    EXPECT_EQ(queue.Front(), 2);
    EXPECT_EQ(queue.Count(), 8u);
    EXPECT_EQ(Drain(queue), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(RingQueue, AQueueThatFillsAndDrainsWithinItsCapacityKeepsItsRing)
{
    RingQueue<int> queue;
    for (int i = 0; i < 5; ++i)
        queue.Push(i);
    // Read after the first five pushes, so their growth is already included. Each round pushes
    // before it pops and peaks at six items, which must still fit.
    const std::size_t capacity = queue.Capacity();
    for (int round = 0; round < 100; ++round)
    {
        queue.Push(round);
        queue.Pop();
    }
    EXPECT_EQ(queue.Capacity(), capacity);
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Capacity(), capacity);
}

TEST(RingQueue, ATakenItemLeavesNothingBehindInItsSlot)
{
    RingQueue<std::shared_ptr<int>> queue;
    auto item = std::make_shared<int>(1);
    queue.Push(item);
    queue.Pop();
    // Push stored a second owner; a count of 1 shows that Pop gave it up and did not merely move
    // the front index past it.
    EXPECT_EQ(item.use_count(), 1) << "the ring must not keep a taken item alive";
}

} // namespace
