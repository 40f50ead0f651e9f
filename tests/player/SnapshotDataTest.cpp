#include "player/SnapshotData.h"

#include "SnapshotSamples.h"
#include "player/SnapshotDocument.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using snapshot_samples::Utc;

const DateTime Now = Utc(2024, 3, 7, 16, 5, 9);

TEST(SnapshotData, NewRecordHoldsTheStartingValues)
{
    const SnapshotData data(Now);
    EXPECT_TRUE(data.IsValid());
    EXPECT_TRUE(data.IsFirstLogin());
    EXPECT_EQ(data.Gold(), 100.0);
    EXPECT_EQ(data.Gem(), 500);
    EXPECT_EQ(data.CurrentStageIndex(), 1);
    EXPECT_EQ(data.MainCharacter(), 1);
    for (auto level :
         {data.AttackDamage(), data.AttackSpeed(), data.HP(), data.HPRecovery(), data.CriticalProbability(),
          data.CriticalDamage(), data.DoubleShot(), data.TripleShot()})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(data.VoidnessCount(), 84);
    EXPECT_EQ(data.VerticalBombCount(), 10);
    EXPECT_EQ(data.HorizontalBombCount(), 10);
    EXPECT_EQ(data.DailyRouletteSpinRemainedCount(), 5);
    EXPECT_EQ(data.DailyADGemCount(), 3);
    EXPECT_EQ(data.SeasonQuestDic(), (SnapshotData::LongArray<5>{5, 8, 11, 1, 2}));
    for (auto never :
         {data.PublicMesssageIndex(), data.SkillPoint(), data.AbilityPoint(), data.MasteryPoint(),
          data.EquipmentDrawEXP(), data.SkillDrawEXP(), data.PartnerDrawEXP()})
        EXPECT_EQ(never, 0);
    EXPECT_EQ(data.CurrentLibraryPatternID(), -1);
    EXPECT_EQ(data.BossRushKeyCount(), 2);
    EXPECT_EQ(data.BossRushBonusKeyCount(), 2);
    EXPECT_EQ(data.AbsoluteRingKeyCount(), 1);
    EXPECT_EQ(data.AbsoluteRingBonusKeyCount(), 1);
    EXPECT_EQ(data.LastVersion(), std::string());
    EXPECT_FALSE(data.TranscationID().has_value());
}

TEST(SnapshotData, NewRecordOwnsTheStarterItemsAndStartsItsTimersNow)
{
    const SnapshotData data(Now);
    EXPECT_EQ(data.CharacterLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.CharacterExpDictionary().at("1"), 0);
    EXPECT_EQ(data.SkillLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.PartnerLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.EquipmentLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.EquipmentLevelDictionary().at("101"), 1);
    EXPECT_EQ(data.EquipmentExpDictionary().at("101"), 0);
    EXPECT_EQ(data.PlunderBuildingLevelDictionary().at("1"), 1);
    EXPECT_TRUE(data.PlunderBuildingLastReceivedDate().empty());

    EXPECT_EQ(data.CreateAccountDate(), Now);
    EXPECT_EQ(data.IdleRewardDate(), Now);
    EXPECT_EQ(data.LibraryVoidnessRewardDate(), Now);
    EXPECT_EQ(data.CommitDate(), DateTimeMinValue);
    EXPECT_EQ(data.CommitWeek(), DateTimeMinValue);
}

TEST(SnapshotData, EveryGemStoreRaisesTheEventEvenWithoutChange)
{
    SnapshotData data(Now);
    std::vector<std::int64_t> seen;
    data.OnChangedGem += [&](std::int64_t gems) { seen.push_back(gems); };
    data.SetGem(700);
    data.SetGem(700);
    data.SetGold(5.0); // other masked stores stay quiet
    EXPECT_EQ(seen, (std::vector<std::int64_t>{700, 700}));
}

TEST(SnapshotData, CloneReadsTheSameAndSharesNothing)
{
    SnapshotData source(Now);
    snapshot_samples::FillEveryField(source);
    auto copy = source.Clone();
    EXPECT_EQ(SnapshotDocument::Write(*copy), SnapshotDocument::Write(source));

    const auto before = SnapshotDocument::Write(*copy);
    source.SkillLevelDictionary().insert_or_assign("55", 3);
    source.TraitArray()[2] = 99;
    source.PartnerCharacter()[0] = 4;
    source.UsedCoupon().push_back(8);
    source.SetGold(1.0);
    EXPECT_EQ(SnapshotDocument::Write(*copy), before);
}

TEST(SnapshotData, CloneLeavesTheGemHandlersBehind)
{
    SnapshotData source(Now);
    int calls = 0;
    source.OnChangedGem += [&](std::int64_t) { ++calls; };
    auto copy = source.Clone();
    copy->SetGem(1);
    EXPECT_EQ(calls, 0);
}

} // namespace
