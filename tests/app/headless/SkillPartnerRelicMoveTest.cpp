#include "app/headless/SkillPartnerRelicMove.h"

#include "app/headless/MoveTurnFixture.h"
#include "core/ClientConst.h"
#include "data/RelicEnhanceTable.h"
#include "data/loader/DataManager.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UMainUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

class SkillPartnerRelicMoveTest : public testing_support::MoveTurnFixture<app::SkillPartnerRelicMove>
{
protected:
    SkillPartnerRelicMoveTest() { Open(); }
};

TEST_F(SkillPartnerRelicMoveTest, EquipsAndLevelsWhatItOwnsDrawsAndEnhancesRelicsThenClosesUp)
{
    // Skills 1 and 2, skill 2 with the copies for one level; one skill slot open.
    Save().SkillLevelDictionary().insert_or_assign("1", 1);
    Save().SkillLevelDictionary().insert_or_assign("2", 1);
    Save().SkillExpDictionary().insert_or_assign("2", ClientConst::RequireSummonItemLevelEXP()[1]);
    // Partners 2 and 5 with two partner slots open; the second opens after the screens were bound, so
    // its guide shows first and the move taps through it.
    Save().PartnerLevelDictionary().insert_or_assign("2", 1);
    Save().PartnerLevelDictionary().insert_or_assign("5", 1);
    auto& partnerSlots = Player::SnapshotDataProperty().Partner().SlotsAvailableState;
    partnerSlots[1] = true;
    // Relics of the first two kinds, none equipped; credits for one enhance and short of the next
    // draw (30 with two relics owned).
    Save().RelicLevelDictionary().insert_or_assign("1", 1);
    Save().RelicLevelDictionary().insert_or_assign("5", 1);
    const double enhance =
        DataManager::Get<RelicEnhanceTable>().GetEnhanceData(eRelicType::broomstick, 1)->EnhanceCost;
    Save().SetSchoolCredit(enhance);

    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_EQ(Save().SelectSkillArray()[0], 1) << "the first owned skill in the one open slot";
    EXPECT_EQ(Save().SkillLevelDictionary().at("2"), 2);
    EXPECT_EQ(Save().SelectPartnerArray()[0], 2);
    EXPECT_EQ(Save().SelectPartnerArray()[1], 5);
    EXPECT_EQ(Save().SelectRelicArray()[0], 1);
    EXPECT_EQ(Save().SelectRelicArray()[1], 5);
    EXPECT_EQ(Save().RelicLevelDictionary().at("1"), 2) << "the first kind's relic is enhanced first";
    EXPECT_EQ(Save().SchoolCredit(), 0);
    EXPECT_TRUE(PanelClosed());
    EXPECT_EQ(move.Summary(), "skills equipped 1, skill levels 1, partner auto-equips 1, relic levels 1");
    // Nothing left to do: the next turn opens nothing.
    EXPECT_FALSE(move.Step(tapper));
}

TEST_F(SkillPartnerRelicMoveTest, TheFirstDrawnRelicIsEquipped)
{
    Save().SetSchoolCredit(10);
    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_EQ(Save().SelectRelicArray()[0], 1);
    EXPECT_EQ(Save().SchoolCredit(), 0);
    EXPECT_TRUE(PanelClosed());
    EXPECT_THAT(move.Summary(), ::testing::EndsWith("relics drawn 1"));
}

} // namespace
