#include "app/headless/ProgressionMove.h"

#include "app/headless/MoveTurnFixture.h"
#include "data/CollectionData.h"
#include "data/CollectionTable.h"
#include "data/loader/DataManager.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace
{
constexpr std::int64_t kSS = 8;

using ProgressionMoveTest = testing_support::MoveTurnFixture<app::ProgressionMove>;

TEST_F(ProgressionMoveTest, SpendsMasteryPointsKeepsHighTraitsRerollsTheRestAndUpgradesTheCollection)
{
    // One SS trait and four low ones; points for the re-roll with the SS locked (10) and not for a
    // second.
    StartPlayer(
        [](SnapshotData& save)
        {
            save.SetTraitArray({1, kSS, 2, 3, 4});
            save.SetTraitSynergy({1, 2, 3, 4, 5});
            save.SetTraitPoint(14);
            // Node 1 at 8 of 10 and three points: two levels finish it and open nodes 2 to 4; the
            // third buys node 2's first level.
            save.SetMasteryPoint(3);
            save.SetMasteryLevelDictionary({{"1", 8}});
        });
    // The first equipment collection: both members owned at level 2.
    const auto& row =
        *(*DataManager::Get<CollectionTable>().Item(eEncyclopedia_CollectionType::Equipment))[0];
    for (const std::int64_t member : row.TypeIndexes)
        Save().EquipmentLevelDictionary().insert_or_assign(std::to_string(member), 2);
    Open();

    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_EQ(Save().MasteryPoint(), 0);
    EXPECT_EQ(Save().MasteryLevelDictionary().at("1"), 10);
    EXPECT_EQ(Save().MasteryLevelDictionary().at("2"), 1);
    EXPECT_TRUE(Save().TraitLock()[1]) << "the SS trait is kept";
    EXPECT_EQ(Save().TraitArray()[1], kSS);
    EXPECT_DOUBLE_EQ(Save().TraitPoint(), 4);
    EXPECT_EQ(Save().EncyclopediaLevelDictionary().at(row.IndexToString), 2);
    EXPECT_TRUE(PanelClosed());
    EXPECT_EQ(move.Summary(), "mastery levels 3, trait re-rolls 1, trait locks 1, collection levels 2");
    // Nothing left to do: the next turn opens nothing.
    EXPECT_FALSE(move.Step(tapper));
}

} // namespace
