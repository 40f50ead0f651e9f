#include "player/PlayerSkill.h"

#include "PlayerWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

using player_test::HubWorld;

class Skills : public ::testing::Test
{
protected:
    PlayerSkill& Skill() { return Player::SnapshotDataProperty().Skill(); }

    HubWorld world;
};

TEST_F(Skills, EveryItemIsNewOnlyAtItsFirstDrawOfTheBatch)
{
    world.NewPlayer();
    // The fixture draws only the common skills 1 (owned from the start) and 2.
    const auto results = Skill().DrawSummonSkill(12, true);
    ASSERT_EQ(results.size(), 12u);
    std::map<std::int64_t, int> drawn;
    for (const SummonResultStruct& r : results)
    {
        EXPECT_EQ(r.Type, eSummonType::Skill);
        const bool first = drawn[r.Index]++ == 0;
        EXPECT_EQ(r.IsNew, first && r.Index == 2) << "skill " << r.Index;
    }
    const std::int64_t skill1 = drawn[1];
    EXPECT_EQ(world.Data().SkillExpDictionary().at("1"), skill1);
    if (drawn[2] > 0)
    {
        EXPECT_EQ(world.Data().SkillExpDictionary().at("2"), drawn[2] - 1);
    }
    EXPECT_EQ(world.Data().SkillDrawEXP(), 12);
}

TEST_F(Skills, DrawsMayLeaveTheSummonLevelAlone)
{
    world.NewPlayer();
    Skill().DrawSummonSkill(3, false);
    EXPECT_EQ(world.Data().SkillDrawEXP(), 0);
    // Past the top summon level skills keep counting.
    world.Data().SetSkillDrawEXP(50);
    Skill().DrawSummonSkill(3, true);
    EXPECT_EQ(world.Data().SkillDrawEXP(), 53);
}

TEST_F(Skills, CopiesThatPayForALevelRaiseTheBadge)
{
    world.NewPlayer();
    world.Data().SetSkillLevelDictionary({{"1", 1}, {"2", 1}});
    world.Data().SetSkillExpDictionary({{"1", 1}, {"2", 1}});
    Skill().DrawSummonSkill(1, true);
    EXPECT_EQ(world.attention.Count(eAttentionType::Skill), 1);
    EXPECT_TRUE(world.attention.raised.size() == 1);
}

TEST_F(Skills, SummonQuestIsRedrawnOnlyForItsKind)
{
    world.NewPlayer();
    world.quest.condition = eQuestType::SummonPartner;
    Skill().DrawSummonSkill(1, true);
    EXPECT_EQ(world.quest.refreshes, 0);
    world.quest.condition = eQuestType::SummonSkill;
    Skill().DrawSummonSkill(1, true);
    EXPECT_EQ(world.quest.refreshes, 1);
    world.quest.condition.reset();
    Skill().DrawSummonSkill(1, true);
    EXPECT_EQ(world.quest.refreshes, 1) << "after the last quest";
}

TEST_F(Skills, FreeSummonDrawsItsSizeAndGrows)
{
    world.NewPlayer();
    world.Data().SetDrawSkillBonusLevel(34);
    EXPECT_EQ(Skill().DrawFreeSumonSkill().size(), 34u);
    EXPECT_EQ(world.Data().DrawSkillBonusLevel(), 35);
    EXPECT_EQ(Skill().DrawFreeSumonSkill().size(), 35u);
    EXPECT_EQ(world.Data().DrawSkillBonusLevel(), 35);
    EXPECT_EQ(world.Data().SkillDrawEXP(), 69);
}

TEST_F(Skills, LevelStepsSpendCopies)
{
    struct Case
    {
        std::int64_t copies;
        bool rises;
        std::int64_t level, left;
    };
    world.NewPlayer();
    for (const Case c : {Case{1, false, 1, 1}, Case{2, true, 2, 0}, Case{3, true, 2, 1}})
    {
        world.Data().SetSkillLevelDictionary({{"1", 1}});
        world.Data().SetSkillExpDictionary({{"1", c.copies}});
        EXPECT_EQ(Skill().IsPossibleSkillLevelUpper(1), c.rises) << c.copies;
        EXPECT_EQ(Skill().SkillLevelUpper(1), c.rises) << c.copies;
        EXPECT_EQ(world.Data().SkillLevelDictionary().at("1"), c.level) << c.copies;
        EXPECT_EQ(world.Data().SkillExpDictionary().at("1"), c.left) << c.copies;
    }
}

TEST_F(Skills, TopLevelCopiesPassToTheNextSkill)
{
    world.NewPlayer();
    world.Data().SetSkillLevelDictionary({{"1", 100}, {"2", 4}});
    world.Data().SetSkillExpDictionary({{"1", 12}, {"2", 0}});
    const double storedBefore = world.Data().CombatPower();
    const auto results = Skill().AutoLevelUpperSkill();
    EXPECT_EQ(world.Data().SkillExpDictionary().at("1"), 2);
    EXPECT_EQ(world.Data().SkillExpDictionary().at("2"), 2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Index, 2);
    EXPECT_TRUE(results[0].IsChangeGrade);
    // The level-up ends by storing the power, which the edited levels above had moved.
    EXPECT_NE(world.Data().CombatPower(), storedBefore);
    EXPECT_EQ(world.Data().CombatPower(), Player::GetCombatPower());
}

} // namespace
