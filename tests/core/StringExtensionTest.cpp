/*
 * Checks the helpers that wrap text in rich-text tags and a comparer for pairs that looks at the
 * second member alone. Both are pure functions, so literal inputs and outputs are enough.
 */
#include "core/StringExtension.h"

#include "core/ComparerUtility.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

TEST(StringExtension, RichTextTags)
{
    // Tags are compared character by character, so the letter case of the colour codes counts too.
    EXPECT_EQ(StringExtension::ToYellow("Gold"), "<color=#ffc000>Gold</color>");
    EXPECT_EQ(StringExtension::ToGreen("+5"), "<color=#74C754>+5</color>");
    EXPECT_EQ(StringExtension::ToBold("x"), "<b>x</b>");
    EXPECT_EQ(StringExtension::ToOutline("x"), "<font=\"BR B\" material=\"BR B SDF BlackOutline\">x</font>");
    EXPECT_EQ(StringExtension::ToNormalMaterial("x"), "<font=\"BR B\" material=\"BR B SDF Base\">x</font>");
}

TEST(ComparerUtility, ComparesTheRanks)
{
    using Pair = std::pair<std::string, int>;
    // The names differ and the result is still 0, so equal here means equal rank and not equal
    // pairs.
    EXPECT_EQ(ComparerUtility::ComparerTuppleValue(Pair{"a", 3}, Pair{"b", 3}), 0);
    EXPECT_EQ(ComparerUtility::ComparerTuppleValue(Pair{"a", 4}, Pair{"b", 3}), 1);
    EXPECT_EQ(ComparerUtility::ComparerTuppleValue(Pair{"a", 2}, Pair{"b", 3}), -1);
    // Swapped arguments sort in descending order.
    std::vector<Pair> items{{"low", 1}, {"high", 9}, {"mid", 5}};
    // std::sort needs a strict ordering, so the three-way result is tested with < 0; accepting 0
    // as well would break the sort's precondition for equal ranks.
    std::sort(items.begin(), items.end(),
              [](const Pair& x, const Pair& y) { return ComparerUtility::ComparerTuppleValue(y, x) < 0; });
    EXPECT_EQ(items.front().first, "high");
    EXPECT_EQ(items.back().first, "low");
}

} // namespace
