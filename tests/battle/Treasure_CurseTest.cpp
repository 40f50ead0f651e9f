#include "battle/skills/treasure/Treasure_Curse.h"

#include "SkillWorld.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <optional>

namespace battle_test
{
namespace
{

class Treasure_CurseTest : public SkillWorld
{
protected:
    static Treasure_Curse& Curse()
    {
        auto* skill = dynamic_cast<Treasure_Curse*>(
            DataManager::Get<TreasureTable>().GetSkillData(TreasureIndexesContainer::CurseTreasure));
        EXPECT_NE(skill, nullptr) << "treasure 17 carries the curse";
        return *skill;
    }
    static void FishEnough(bool enough)
    {
        Player::SnapshotDataProperty().Treasure().IsAvailableCurseSkillByFishCount = enough;
    }
    // 1 s steps from the use until the curse is free again.
    static std::optional<int> StepsUntilFree(Treasure_Curse& curse)
    {
        for (int step = 1; step <= 100; ++step)
        {
            curse.Update(1.0f);
            if (curse.IsPossibleUse())
                return step;
        }
        return std::nullopt;
    }
};

// The curse fires only while more than two fish partners are selected, and then curses an enemy.
TEST_F(Treasure_CurseTest, TheCurseNeedsTheFishAndStrikesAnEnemy)
{
    EquipTreasure(TreasureIndexesContainer::CurseTreasure, 5, 1);
    Character* hero = Hero();
    ASSERT_NE(hero, nullptr);
    Monster* dummy = Dummy(5.0f);
    ASSERT_NE(dummy, nullptr);
    Aim(*hero, *dummy);
    Treasure_Curse& curse = Curse();
    curse.Reset(true, *hero);
    FishEnough(false);
    for (int i = 0; i < 30; ++i)
        curse.Update(1.0f);
    EXPECT_FALSE(curse.IsPossibleUse());

    FishEnough(true);
    ASSERT_TRUE(curse.IsPossibleUse());
    curse.Use();
    Step(8 * 6);
    EXPECT_FALSE(HitsOn(*dummy).empty()) << "the curse struck";
}

// Its cooldown is the treasure's coefficient, 20 - 0.1 x seconds: a higher level frees it sooner.
TEST_F(Treasure_CurseTest, AHigherLevelShortensTheCooldown)
{
    Character* hero = Hero();
    ASSERT_NE(hero, nullptr);
    FishEnough(true);
    Treasure_Curse& curse = Curse();
    std::optional<int> steps[2];
    const std::int64_t levels[2] = {1, 100};
    for (int i = 0; i < 2; ++i)
    {
        EquipTreasure(TreasureIndexesContainer::CurseTreasure, 5, levels[i]);
        curse.Reset(true, *hero);
        ASSERT_TRUE(StepsUntilFree(curse));
        curse.Use();
        steps[i] = StepsUntilFree(curse);
        ASSERT_TRUE(steps[i]) << levels[i];
    }
    // Whole seconds past 19.9 s of cooldown against past 10 s: 20 against 11.
    EXPECT_EQ(*steps[0] - *steps[1], 9);
}

} // namespace
} // namespace battle_test
