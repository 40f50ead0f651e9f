#include "engine/OrderedMap.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
namespace
{

using Map = OrderedMap<std::string, int>;

std::vector<std::pair<std::string, int>> Items(const Map& map)
{
    return {map.begin(), map.end()};
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasesAndReassignment)
{
    Map map;
    for (const char* key : {"zeta", "alpha", "mid", "beta"})
        map[key] = static_cast<int>(map.size());
    map.erase("alpha");
    map["zeta"] = 10; // an existing key keeps its place
    EXPECT_FALSE(map.emplace("mid", 99).second);
    map.insert_or_assign("beta", 30);
    map["alpha"] = 4; // back at the end once erased
    EXPECT_EQ(Items(map), (std::vector<std::pair<std::string, int>>{
                              {"zeta", 10}, {"mid", 2}, {"beta", 30}, {"alpha", 4}}));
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
    EXPECT_EQ(std::next(map.begin())->first, 3);
}

} // namespace
} // namespace engine
