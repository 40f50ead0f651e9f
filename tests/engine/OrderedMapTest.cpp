/*
 * Checks a map that iterates in insertion order and finds its elements by key. The tests follow
 * order, element addresses and lookups through erasing, reassigning, copying and moving.
 */
#include "engine/OrderedMap.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
namespace
{

using Map = OrderedMap<std::string, int>;

// A vector compares order as well as content in one check.
std::vector<std::pair<std::string, int>> Items(const Map& map)
{
    return {map.begin(), map.end()};
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasesAndReassignment)
{
    Map map;
    // The right side of an assignment is evaluated first, so size() does not count the new key
    // yet: zeta 0, alpha 1, mid 2, beta 3.
    for (const char* key : {"zeta", "alpha", "mid", "beta"})
        map[key] = static_cast<int>(map.size());
    map.erase("alpha");
    map["zeta"] = 10; // an existing key keeps its place
    // emplace leaves a present key's value alone, so mid stays 2; insert_or_assign replaces it.
    EXPECT_FALSE(map.emplace("mid", 99).second);
    map.insert_or_assign("beta", 30);
    map["alpha"] = 4; // back at the end once erased
    EXPECT_EQ(Items(map), (std::vector<std::pair<std::string, int>>{
                              {"zeta", 10}, {"mid", 2}, {"beta", 30}, {"alpha", 4}}));
    // Erasing by iterator returns the element after the erased one.
    auto next = map.erase(map.find("mid"));
    EXPECT_EQ(next->first, "beta");
    EXPECT_FALSE(map.contains("mid"));
    EXPECT_EQ(map.find("mid"), map.end());
    EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMap, CopyHasItsOwnIndex)
{
    Map original{{"a", 1}, {"b", 2}, {"c", 3}};
    Map copy = original;
    original.erase("b");
    original["a"] = 100;
    copy["b"] = 20;
    EXPECT_EQ(copy.at("a"), 1);
    EXPECT_EQ(Items(copy), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 20}, {"c", 3}}));
    // Assignment drops what the copy held before, including its b.
    copy = original;
    copy.erase("c");
    EXPECT_EQ(original.at("c"), 3);
    EXPECT_THROW(copy.at("c"), std::out_of_range);
}

TEST(OrderedMap, ElementsStayPutWhenOthersComeAndGo)
{
    OrderedMap<long, std::string> map;
    std::string& first = map[1];
    first = "one";
    for (long i = 2; i < 200; ++i)
        map.emplace(i, "x");
    for (long i = 2; i < 200; i += 2)
        map.erase(i);
    EXPECT_EQ(&map.at(1), &first);
    // Key 1 stayed and the even keys are gone, so 3 comes next.
    EXPECT_EQ(std::next(map.begin())->first, 3);
}

// The index refers to the keys held in the elements: a map moved, assigned, or copied from one
// that is gone still finds every key, also one moved in.
TEST(OrderedMap, FindsItsKeysAfterBeingMovedOrCopiedFromAMapThatIsGone)
{
    // Long and short strings keep their characters in different places, so a move affects keys of
    // the two kinds differently.
    const std::vector<std::string> keys{"a key too long to be kept inside the string", "b", "c"};
    auto made = std::make_unique<Map>();
    // `key` is a copy, so moving from it leaves `keys` intact for the lookups below.
    for (std::string key : keys)
        made->emplace(std::move(key), static_cast<int>(made->size()));
    Map copy = *made;
    Map moved = std::move(*made);
    // From here a lookup that still leaned on the source map would read freed memory.
    made.reset();
    Map assigned;
    assigned = std::move(moved);
    for (const Map* map : {&copy, &assigned})
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(map->at(keys[i]), static_cast<int>(i)) << keys[i];
        EXPECT_FALSE(map->contains("d"));
    }
    assigned.erase(keys[0]);
    EXPECT_EQ(assigned.find(keys[0]), assigned.end());
    EXPECT_EQ(copy.at(keys[0]), 0);
}

} // namespace
} // namespace engine
