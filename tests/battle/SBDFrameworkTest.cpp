/*
 * Plays whole runs of the SBD mode, from the normal stage into the mode and on to its result, and
 * compares the save and the recorded HUD calls with what they were before. A run goes through
 * stage setup, the end of the change, the monster's spawn and the HUD's animation event, and its
 * clock stands still until that last step. Tests therefore prepare the save before entering and
 * make their strikes once the run is going. Two tests look at single rules instead: the grade of
 * an item by its place and the relic bonus on the reward.
 */
#include "battle/stages/SBDFramework.h"

#include "StageWorld.h"
#include "battle/actors/Muscleman.h"
#include "battle/actors/StatComponent.h"
#include "core/TimeManager.h"
#include "data/DungeonData.h"
#include "player/SnapshotData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace battle_test
{
namespace
{

class SBDFrameworkTest : public StageWorld
{
protected:
    // A normal stage is set up and its change finished first, so that every test enters the mode
    // from a running stage.
    SBDFrameworkTest()
    {
        Stages().SetupStage(eContentsType::Normal, 1);
        FinishChange();
    }
    SBDFramework& Dummy() { return *Stages().GetFramework<SBDFramework>(eContentsType::SBD); }
    // Enters the mode and lets the HUD's opening animation end.
    void Enter()
    {
        // The hero is made invincible and disarmed before the animation event, because that event
        // starts the run's clock. A failing ASSERT in here leaves only Enter, and the calling test
        // goes on.
        Stages().SetupStage(eContentsType::SBD, 1);
        ASSERT_TRUE(FinishChange());
        ASSERT_TRUE(StepFighting(
            60, [&] { return Dummy().SpawnMonster() != nullptr; }, 0.0));
        Hero()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
        HoldFire();
        Dummy().OnEndAnimationEvent();
    }
    // The hero's own missiles stay home: only the strikes a test makes land.
    static void HoldFire() { Hero()->StatComponent().AttackSpeed(-1000.0f); }
    bool RunToResult()
    {
        // Waits for the recorded result instead of a fixed time, and gives up after 3600 frames.
        return StepFighting(
            60 * 60, [&] { return recorder.Count("sbd result") == 1; }, 0.0);
    }
};

TEST_F(SBDFrameworkTest, TheRunWaitsForTheHUDAndEndsInAVictoryWhoseTraitPointsComeWithTheReturn)
{
    SnapshotData& data = Player::Data();
    const std::int64_t keys = data.SBDKeyCount();
    const double traitPoints = data.TraitPoint();
    Stages().SetupStage(eContentsType::SBD, 1);
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(recorder.Count("content ui 6"), 1);
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow); // until the HUD's animation ends
    ASSERT_TRUE(StepFighting(
        60, [&] { return Dummy().SpawnMonster() != nullptr; }, 0.0));
    // The monster is already there, yet 300 frames must not move the run's clock.
    Frames(300);
    EXPECT_FLOAT_EQ(Dummy().ElapsedTime(), 0.0f);
    Hero()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    HoldFire();
    Dummy().OnEndAnimationEvent();

    // Untouched at level 1: the time-out fells the hero and wins the level-1 reward, no items.
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(Dummy().CurrentContentsResultState(), eContentResultState::Victory);
    // The hero was flagged invincible above and is dead all the same: the flag does not hold back
    // the time-out.
    EXPECT_EQ(Hero()->FSMState(), eFSMState::Death);
    EXPECT_EQ(data.SBDKeyCount(), keys - 1);
    EXPECT_TRUE(recorder.sbdItems.empty());
    const double reward = SBDFramework::Data()->GetReward(1, 1.0f);
    EXPECT_DOUBLE_EQ(recorder.sbdReward, reward);
    // The reward has been shown but not yet paid; the points arrive only with the change back to
    // the normal stage below.
    EXPECT_DOUBLE_EQ(data.TraitPoint(), traitPoints);

    // The panel's button asks for the normal stage; no defeat shows for the fallen hero.
    Stages().SetupStage(eContentsType::Normal, data.CurrentStageIndex());
    ASSERT_TRUE(FinishChange());
    EXPECT_DOUBLE_EQ(data.TraitPoint(), traitPoints + reward);
    EXPECT_EQ(recorder.Count("defeat"), 0);
    EXPECT_EQ(recorder.Count("menus on"), 1);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SBDFrameworkTest, EveryLevelPassedDrawsOneItemIntoTheSave)
{
    SnapshotData& data = Player::Data();
    // The save's maps of each kind, now and as they were before the run.
    struct Kind
    {
        // The references follow the live save while the copies keep its state from before the run,
        // so both can be compared at the end.
        const SnapshotData::LongMap& levels;
        const SnapshotData::LongMap& exps;
        SnapshotData::LongMap levelsBefore;
        SnapshotData::LongMap expsBefore;
    };
    std::map<eSummonType, Kind> kinds;
    const auto add = [&kinds](eSummonType type, const SnapshotData::LongMap& levels,
                              const SnapshotData::LongMap& exps) {
        // The same map is passed twice on purpose: once to bind the reference, once to be copied.
        kinds.emplace(type, Kind{levels, exps, levels, exps});
    };
    // These copies have to be taken before the run, which writes the drawn items into the same
    // maps.
    add(eSummonType::Skill, data.SkillLevelDictionary(), data.SkillExpDictionary());
    add(eSummonType::Partner, data.PartnerLevelDictionary(), data.PartnerExpDictionary());
    add(eSummonType::Equip, data.EquipmentLevelDictionary(), data.EquipmentExpDictionary());

    Enter();
    Muscleman& dummy = *Dummy().SpawnMonster();
    // Three levels' worth of HP and a little more.
    double damage = 0.0;
    for (int level = 1; level <= 3; ++level)
    {
        // The dummy is scaled to each level just to read its HP there, and set back to level 1
        // before it is struck.
        dummy.SetLevelScale(level);
        damage += dummy.StatComponent().HP();
    }
    dummy.SetLevelScale(1);
    const double bossFactor = Player::GetAttackDamageToBoss();
    // The hit is multiplied by the boss factor on its way, so it is divided by it here. With level
    // HPs of 100, 200 and 300 and a factor of 2, 300.5 is queued and 601 lands: three levels fall
    // and 1 HP is taken from the fourth.
    Manager().PushAttackHandler({Hero()->WorldID(), dummy.WorldID(), (damage + 1.0) / bossFactor, false});
    Frames(1);
    ASSERT_EQ(dummy.CurrentLevel, 4);

    ASSERT_TRUE(RunToResult());
    ASSERT_EQ(recorder.sbdItems.size(), 3u);
    EXPECT_NEAR(recorder.sbdDamage, damage + 1.0, 1e-6);
    for (const ItemRewardStruct& item : recorder.sbdItems)
    {
        EXPECT_GE(item.Count, 1);
        EXPECT_LE(item.Count, 30);
        const auto drawn = std::count_if(recorder.sbdItems.begin(), recorder.sbdItems.end(),
                                         [&](const ItemRewardStruct& other)
                                         { return other.Type == item.Type && other.Index == item.Index; });
        // An item drawn twice gains the copies of both draws, so the sums below hold only for one
        // drawn once.
        if (drawn != 1)
            continue;
        // An owned item gains the copies as experience; a new one starts at level 1 with the rest.
        const std::string key = std::to_string(item.Index);
        const Kind& kind = kinds.at(item.Type);
        ASSERT_TRUE(kind.levels.contains(key)) << key;
        if (kind.levelsBefore.contains(key))
        {
            // Experience of 10 and 5 copies make 15.
            EXPECT_EQ(kind.exps.find(key)->second, kind.expsBefore.find(key)->second + item.Count) << key;
        }
        else
        {
            EXPECT_EQ(kind.levels.find(key)->second, 1) << key;
            // Of 5 copies of a new item, one becomes the item itself and 4 count as experience.
            EXPECT_EQ(kind.exps.find(key)->second, item.Count - 1) << key;
        }
    }
}

TEST_F(SBDFrameworkTest, ItemGradesRiseWithTheirPlaceInTheRun)
{
    struct Case
    {
        std::int32_t i;
        eGradeType grade;
    };
    // The cases sit on both sides of each step, with places counted from 0: 5 Common, then 10
    // Uncommon, then 20 Rare, then Epic from 35 on.
    const Case cases[] = {{0, eGradeType::Common},    {4, eGradeType::Common}, {5, eGradeType::Uncommon},
                          {14, eGradeType::Uncommon}, {15, eGradeType::Rare},  {34, eGradeType::Rare},
                          {35, eGradeType::Epic},     {38, eGradeType::Epic}};
    for (const Case& c : cases)
        EXPECT_EQ(SBDFramework::GetGradeType(c.i), c.grade) << c.i;
}

TEST_F(SBDFrameworkTest, TheTrainingRelicAddsItsLevelOneBonusWhateverItsLevel)
{
    SnapshotData& data = Player::Data();
    // The relic has to be both owned and worn before the run starts; level 7 is there to show that
    // the bonus ignores it.
    data.RelicLevelDictionary()["18"] = 7;
    data.SelectRelicArray()[4] = 18;
    Enter();
    EXPECT_DOUBLE_EQ(Dummy().GetRewardCoefficient(), 10.5);
    ASSERT_TRUE(RunToResult());
    // The coefficient is a percentage: a reward of 100 becomes 110.5.
    EXPECT_DOUBLE_EQ(recorder.sbdReward, SBDFramework::Data()->GetReward(1, 1.0f) * (1.0 + 10.5 * 0.01));
}

} // namespace
} // namespace battle_test
