#include "battle/skills/PoisonCloud.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using PoisonCloudTest = SkillWorld;

// Row 22: 4 s, 17 bombs after a 0.5 s lead-in; with treasure 24 the bombs come 2.5 times as often.
TEST_F(PoisonCloudTest, SeventeenBombsAndTheTreasureDropsThemSooner)
{
    clock().SetFrameDelta(1.0 / 60.0); // the bombs steer frame by frame
    Character* hero = Hero();
    Monster* field = Giant();
    Aim(*hero, *field);
    for (const bool treasure : {false, true})
    {
        if (treasure)
            EquipTreasure(24, 6);
        hud.texts.clear();
        Cast(Skill(22), *hero);
        Step(60 * 3 + 30); // 3.5 s
        if (treasure)
            EXPECT_EQ(EnemyHitTexts(), 17u);
        else
            EXPECT_LT(EnemyHitTexts(), 17u);
        Step(60 * 4);
        EXPECT_EQ(EnemyHitTexts(), 17u) << treasure;
    }
}

} // namespace
} // namespace battle_test
