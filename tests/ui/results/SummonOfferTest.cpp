/*
 * Checks the offer that follows a summon when two draw levels pass their mark together. The test
 * sets the player's experience, shows a summon result and clicks its exit; the offer must then
 * open a single time. Opening sounds serve as the count of popups.
 */
#include "data/DrawSummonTable.h"
#include "data/PartnerTable.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

class SummonOfferTest : public testing_support::ResultFixture
{
protected:
    static std::int64_t ExpOfLevel(std::int64_t level)
    {
        const auto& table = DataManager::Get<DrawSummonTable>();
        // Climbs in steps of 50 and returns the first one whose level reaches the target, so the
        // result may lie up to 49 above the exact threshold.
        for (std::int64_t exp = 0; exp < 10'000'000; exp += 50)
            if (table.GetLevel(exp) >= level)
                return exp;
        ADD_FAILURE() << "no summon level " << level;
        return 0;
    }
    long Opens() const { return std::count(sounds.played.begin(), sounds.played.end(), UISound::Open); }
};

TEST_F(SummonOfferTest, TheThreeKindsOfferOpensOnceWhenPartnerAndEquipmentLevelsPassTogether)
{
    Player::Data().SetPartnerDrawEXP(ExpOfLevel(6));
    Player::Data().SetEquipmentDrawEXP(ExpOfLevel(6));
    const std::int64_t partner = DataManager::Get<PartnerTable>().GetPartnerDic().begin()->first;
    Result().ViewSummonResult({}, eSummonType::Partner, {{eSummonType::Partner, partner, false}}, true);
    // Taken after the summon panel has opened, so its own sounds stay out of the difference.
    const long before = Opens();
    ASSERT_TRUE(driver.Click(Panel("SummonResult/ButtonLayer/Btn_Exit")));
    EXPECT_TRUE(ScreenShown(GameUI::Row::U3typesPopupUI));
    EXPECT_EQ(Opens() - before, 1) << "one offer, opened once";
    // One popup, yet both keys must be stored by this close.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("동료레벨"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("장비레벨"));
}

} // namespace
