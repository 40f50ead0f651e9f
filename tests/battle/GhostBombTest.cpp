#include "battle/skills/GhostBomb.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using GhostBombTest = SkillWorld;

// Row 19: 3 s, 3 bombs, one a second after a 0.5 s lead-in. Relic 17 adds its coefficient at
// level 1 (10.4): 10 more bombs at the same pace. The bombs steer frame by frame, so they fall at
// the frame rate they were made for.
TEST_F(GhostBombTest, TheCloudDropsItsCountOfBombsAndTheRelicAddsMore)
{
    clock().SetFrameDelta(1.0 / 60.0);
    Character* hero = Hero();
    Monster* field = Giant();
    Aim(*hero, *field);
    Cast(Skill(19), *hero);
    Step(60 * 5);
    EXPECT_EQ(EnemyHitTexts(), 3u);

    EquipRelic(17, 5, 30);
    hud.texts.clear();
    Cast(Skill(19), *hero);
    Step(60 * 16);
    EXPECT_EQ(EnemyHitTexts(), 13u);
}

} // namespace
} // namespace battle_test
