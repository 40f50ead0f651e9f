/*
 * Checks skill summons, level-ups and equip slots on a small fixture world. Summons add copies to
 * the snapshot's skill dictionaries, level-ups spend them, and the tests compare the dictionaries,
 * the summon experience and the recorded badges or quest refreshes. The slot tests use an online
 * player, because the unlock badge depends on the scene state, and a recording link that shows
 * which skills are rebound to the hero.
 */
#include "player/PlayerSkill.h"

#include "PlayerWorld.h"
#include "player/SkillResetLink.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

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
        // The post-increment returns the count before this draw, so first is true just once for an
        // index. Skill 1 is owned already and must not be reported as new.
        const bool first = drawn[r.Index]++ == 0;
        EXPECT_EQ(r.IsNew, first && r.Index == 2) << "skill " << r.Index;
    }
    const std::int64_t skill1 = drawn[1];
    EXPECT_EQ(world.Data().SkillExpDictionary().at("1"), skill1);
    // The first draw of skill 2 unlocks it and the later ones become copies: five draws leave 4.
    // The draw is random, so skill 2 may be absent and have no entry to read.
    if (drawn[2] > 0)
    {
        EXPECT_EQ(world.Data().SkillExpDictionary().at("2"), drawn[2] - 1);
    }
    EXPECT_EQ(world.Data().SkillDrawEXP(), 12);
}

TEST_F(Skills, DrawsMayLeaveTheSummonLevelAlone)
{
    world.NewPlayer();
    // The second argument decides whether the draw counts toward the summon level: false leaves
    // the experience at 0, true turns 50 into 53.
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
    // A level-up from level 1 costs 2 copies. Both skills hold 1, so whichever is drawn reaches 2
    // and the badge is raised whatever the random result.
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
    // An empty condition means no quest is active; the summon must cope with that and leave the
    // refresh count alone.
    world.quest.condition.reset();
    Skill().DrawSummonSkill(1, true);
    EXPECT_EQ(world.quest.refreshes, 1) << "after the last quest";
}

TEST_F(Skills, FreeSummonDrawsItsSizeAndGrows)
{
    world.NewPlayer();
    // The stored bonus level is the size of the free summon. It grows by one after a draw and
    // stops at 35, and both draws count as summon experience: 34 + 35 = 69.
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
    // One copy is too few, two are spent exactly, and three leave one over.
    for (const Case c : {Case{1, false, 1, 1}, Case{2, true, 2, 0}, Case{3, true, 2, 1}})
    {
        world.Data().SetSkillLevelDictionary({{"1", 1}});
        world.Data().SetSkillExpDictionary({{"1", c.copies}});
        // Asked before the level-up, which spends the copies the answer depends on. Both calls
        // must agree.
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
    // Level 100 is the top, so the copies of skill 1 are exchanged five for one: 10 of the 12
    // become 2 copies of skill 2 and 2 stay behind. Two copies do not lift skill 2 from level 4,
    // so its single result reports the exchange.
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

namespace
{

// Keeps the skill indexes in call order, so a test can check both how often and for which skill
// the hero was rebound.
class RecordingSkillReset final : public SkillResetLink
{
public:
    void ResetSkillForMainCharacter(std::int64_t skillIndex) override { resets.push_back(skillIndex); }

    std::vector<std::int64_t> resets;
};

// Slots on an online player, so the unlock badge follows the scene.
class SkillSlots : public ::testing::Test
{
protected:
    // The world member is built before this body runs, so a player with a context already exists
    // to copy from.
    SkillSlots() { Player::Reset(Context()); }
    PlayerContext Context()
    {
        PlayerContext context = Player::SnapshotDataProperty().Context();
        // Only this link is replaced; the rest of the context stays as the world set it. The
        // context borrows the pointer and the fixture owns the object.
        context.SkillReset = &skillReset;
        return context;
    }
    void Start(std::int64_t stageIndex)
    {
        world.LoadPlayer([stageIndex](SnapshotData& data) { data.SetCurrentStageIndex(stageIndex); });
    }
    PlayerSkill& Skill() { return Player::SnapshotDataProperty().Skill(); }

    player_test::PlayerWorld world{player_test::Fixture("Hub"), player_test::HubTables(), 7, true};
    RecordingSkillReset skillReset;
};

TEST_F(SkillSlots, SlotsOpenByTheStageNumberOfTheProgress)
{
    struct Case
    {
        std::int64_t stageIndex;
        int open;
    };
    // Boss stages count less 1000 and loop stages less 10000; a slot opens above its threshold.
    for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{41, 4}, Case{10041, 4}, Case{1070, 4},
                         Case{1071, 5}, Case{110, 5}, Case{111, 6}})
    {
        Start(c.stageIndex);
        for (int slot = 0; slot < PlayerSkill::SlotCount; ++slot)
        {
            // Slots open in order from 0, so the open count alone gives the expected state. The
            // stored SlotsAvailableState must match the direct query.
            EXPECT_EQ(Skill().IsSlotAvailable(slot), slot < c.open) << c.stageIndex << " slot " << slot;
            EXPECT_EQ(Skill().SlotsAvailableState[static_cast<std::size_t>(slot)], slot < c.open);
        }
        EXPECT_FALSE(Skill().IsSlotAvailable(-1));
        EXPECT_FALSE(Skill().IsSlotAvailable(PlayerSkill::SlotCount));
    }
}

TEST_F(SkillSlots, ASlotOpenedByAStageChangeShowsItsBadgeInTheGameSceneUntilChecked)
{
    world.network.sceneState = eSceneState::Opening;
    Start(1);
    EXPECT_EQ(world.attention.Count(eAttentionType::Skill_Unlock), 0);
    world.network.sceneState = eSceneState::Game;
    // Changing the stage does not itself open slots here; the refresh compares the new progress
    // with the stored states. Stage 25 opens slots 1 and 2 but not 3.
    world.Data().SetCurrentStageIndex(25);
    Skill().RefreshAllSlotCondition();
    EXPECT_TRUE(Skill().SlotsAvailableState[2]);
    EXPECT_FALSE(Skill().SlotsAvailableState[3]);
    EXPECT_TRUE(Skill().NewSlotAvailable);
    EXPECT_EQ(world.attention.Count(eAttentionType::Skill_Unlock), 2) << "slots 1 and 2";
    Skill().RefreshAllSlotCondition();
    EXPECT_EQ(world.attention.Count(eAttentionType::Skill_Unlock), 2) << "an open slot opens once";
    Skill().PlayerCheckedNewSlot();
    EXPECT_FALSE(Skill().NewSlotAvailable);
    EXPECT_EQ(world.attention.raised.back(), std::pair(eAttentionType::Skill_Unlock, false));
}

TEST_F(SkillSlots, ASkillMovesBetweenSlotsAndIsReboundToTheHero)
{
    // Stage 111 opens all six slots, so the refusals below come from the missing skill and from
    // slot 6 lying past the end, not from locked slots.
    Start(111);
    world.Data().SkillLevelDictionary()["2"] = 1;
    EXPECT_FALSE(Skill().SetSkillSlot(1, 3)) << "skill 3 is not owned";
    EXPECT_FALSE(Skill().SetSkillSlot(6, 2));
    ASSERT_TRUE(Skill().SetSkillSlot(2, 2));
    // Placing skill 2 in slot 4 clears slot 2, so a skill occupies one slot at a time. The two
    // successful calls give two rebinds and two sounds; the refused ones give none.
    ASSERT_TRUE(Skill().SetSkillSlot(4, 2));
    EXPECT_EQ(world.Data().SelectSkillArray(), (SnapshotData::LongArray<6>{0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(skillReset.resets, (std::vector<std::int64_t>{2, 2}));
    EXPECT_EQ(world.sound.played,
              (std::vector<std::int32_t>{PlayerSkill::SlotSound, PlayerSkill::SlotSound}));

    // The second argument is what the slot holds afterwards: 1 puts skill 1 into slot 0, and 0
    // empties slot 4.
    EXPECT_TRUE(Skill().RemoveSkillSlot(0, 1));
    EXPECT_TRUE(Skill().RemoveSkillSlot(4, 0));
    EXPECT_EQ(world.Data().SelectSkillArray(), (SnapshotData::LongArray<6>{1, 0, 0, 0, 0, 0}));
}

} // namespace
