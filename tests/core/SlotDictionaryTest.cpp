/*
 * Checks a dictionary whose walk follows slot order, not key order or pure insertion order. Freed
 * slots are reused with the latest removal first, and these tests fix the order that results, so
 * code that walks the dictionary can depend on it.
 */
#include "core/SlotDictionary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Collects keys in walk order; the callback returns true to go on to the next entry.
std::vector<int> Keys(const SlotDictionary<int, std::string>& map)
{
    std::vector<int> keys;
    map.ForEach(
        [&](int key, const std::string&)
        {
            keys.push_back(key);
            return true;
        });
    return keys;
}

TEST(SlotDictionary, ANewEntryTakesTheSlotOfTheMostRecentRemoval)
{
    SlotDictionary<int, std::string> map;
    for (int key : {1, 2, 3, 4})
        map.Set(key, "v" + std::to_string(key));
    map.Remove(2);
    map.Remove(4);
    map.Set(5, "v5"); // takes 4's slot
    map.Set(6, "v6"); // then 2's
    map.Set(7, "v7"); // then a new one
    // Key 6 stands second because it took the slot of 2, and 5 stands fourth in the slot of 4; 7
    // found no free slot and went to the end.
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 6, 3, 5, 7}));
    EXPECT_EQ(map.Count(), 5u);
}

TEST(SlotDictionary, ReplacingKeepsTheSlotAndRemovingTwiceIsHarmless)
{
    SlotDictionary<int, std::string> map;
    map.Set(1, "a");
    map.Set(2, "b");
    // Set returns false when the key was already there, although the value is replaced.
    EXPECT_FALSE(map.Set(1, "c"));
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 2}));
    EXPECT_EQ(*map.Find(1), "c");
    EXPECT_TRUE(map.Remove(1));
    EXPECT_FALSE(map.Remove(1));
    EXPECT_EQ(map.Find(1), nullptr);
    map.Set(3, "d");
    EXPECT_EQ(Keys(map), (std::vector<int>{3, 2}));
}

TEST(SlotDictionary, AWalkStopsWhenAskedTo)
{
    SlotDictionary<int, std::string> map;
    for (int key : {1, 2, 3})
        map.Set(key, "");
    std::vector<int> seen;
    map.ForEach(
        [&](int key, const std::string&)
        {
            seen.push_back(key);
            // The entry that returns false has itself been visited, so 2 is in the result and 3 is
            // not.
            return key != 2;
        });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

} // namespace
