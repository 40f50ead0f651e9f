/*
 * Exercises Extension::Equal over ordered maps, fixed arrays and vectors. Maps are equal when they
 * hold the same key and value pairs in whatever order, while arrays and vectors are compared
 * position by position. The tests share no state and can run in any order.
 */
#include "player/Extension.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{

using LongMap = engine::OrderedMap<std::string, std::int64_t>;
using DoubleMap = engine::OrderedMap<std::string, double>;

TEST(Extension, MapsCompareByContentWhateverTheirOrder)
{
    struct Case
    {
        LongMap a, b;
        bool equal;
    };
    // The unequal rows differ in one value, in one value with the keys reordered, in one key under
    // the same value, and in the number of entries.
    const Case cases[] = {
        {{}, {}, true},
        {{{"1", 1}, {"2", 2}}, {{"1", 1}, {"2", 2}}, true},
        {{{"1", 1}, {"2", 2}, {"3", 3}}, {{"3", 3}, {"1", 1}, {"2", 2}}, true},
        {{{"1", 1}, {"2", 2}, {"3", 3}}, {{"1", 1}, {"3", 3}, {"2", 2}}, true},
        {{{"1", 1}, {"2", 2}}, {{"1", 1}, {"2", 3}}, false},
        {{{"1", 1}, {"2", 2}}, {{"2", 2}, {"1", 5}}, false},
        {{{"1", 1}, {"2", 2}}, {{"1", 1}, {"4", 2}}, false},
        {{{"1", 1}}, {{"1", 1}, {"2", 2}}, false},
    };
    for (const auto& c : cases)
    {
        // Both directions are tried because a check that only looks up the left map's keys would
        // accept {1} against {1, 2}.
        EXPECT_EQ(Extension::Equal(c.a, c.b), c.equal);
        EXPECT_EQ(Extension::Equal(c.b, c.a), c.equal);
    }
}

TEST(Extension, NotANumberEqualsItself)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The == operator is false for NaN against itself, so a plain element comparison would fail
    // here.
    EXPECT_TRUE(Extension::Equal(DoubleMap{{"1", nan}}, DoubleMap{{"1", nan}}));
    EXPECT_FALSE(Extension::Equal(DoubleMap{{"1", nan}}, DoubleMap{{"1", 0.0}}));
}

TEST(Extension, ArraysAndListsCompareInOrder)
{
    EXPECT_TRUE(Extension::Equal(std::array<std::int64_t, 3>{1, 2, 3}, std::array<std::int64_t, 3>{1, 2, 3}));
    EXPECT_FALSE(
        Extension::Equal(std::array<std::int64_t, 3>{1, 2, 3}, std::array<std::int64_t, 3>{3, 2, 1}));
    EXPECT_TRUE(Extension::Equal(std::array<bool, 0>{}, std::array<bool, 0>{}));
    EXPECT_FALSE(Extension::Equal(std::vector<std::int64_t>{1, 2}, std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(Extension::Equal(std::vector<std::string>{"a"}, std::vector<std::string>{"b"}));
    EXPECT_TRUE(Extension::Equal(std::vector<std::string>{}, std::vector<std::string>{}));
}

} // namespace
