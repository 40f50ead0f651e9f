/*
 * Casts the same skill under three conditions and counts the logged hits on an enemy in front and
 * on one behind it, which must stay unhurt.
 */
#include "battle/skills/SkeletonRush.h"

#include "SkillWorld.h"
#include "battle/actors/PartnerConditionCacher.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using SkeletonRushTest = SkillWorld;

// Row 11: 3 s, 4 rushers; the treasure with three skeleton partners adds a fifth.
TEST_F(SkeletonRushTest, EachRusherStrikesTheFirstEnemyInItsPath)
{
    struct Case
    {
        bool treasure;
        bool skeletons;
        std::size_t hits;
    };
    const Case cases[] = {{false, false, 4}, {true, false, 4}, {true, true, 5}};
    Character* hero = Hero();
    Monster* enemy = Dummy(6.0f);
    Monster* behind = Dummy(9.0f);
    for (const Case& c : cases)
    {
        if (c.treasure)
            EquipTreasure(22, 6);
        // The condition is written straight into the cache, so no partners are needed.
        PartnerConditionCacher::BooleanCachedData()[0] = c.skeletons;
        // Without this the hits of the previous case would be counted again.
        hits.clear();
        Cast(Skill(11), *hero);
        Step(8 * 6);
        EXPECT_EQ(HitsOn(*enemy).size(), c.hits) << c.treasure << c.skeletons;
        EXPECT_TRUE(HitsOn(*behind).empty());
    }
    // The cache is static and would carry over into later tests.
    PartnerConditionCacher::Reset();
}

} // namespace
} // namespace battle_test
