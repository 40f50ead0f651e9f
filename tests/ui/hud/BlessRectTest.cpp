/*
 * Checks that the bless icons take their state from the save when the HUD opens and from the bless
 * events after that.
 */
#include "ui/hud/BlessRect.h"

#include "player/PlayerBless.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchImage.h"
#include "ui/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace
{

class BlessRectTest : public testing_support::HudFixture
{
protected:
    int Shown(const char* icon) const
    {
        return driver.Find(Bar(std::string("ButtonsRect/BlessRect/") + icon))
            ->GetComponent<SwitchImage>()
            ->CurrentState();
    }
};

TEST_F(BlessRectTest, TheIconsFollowTheBlessEventsAndTheSaveOnEnable)
{
    // Written before Open because the icons read the save as they are enabled. Only the attack
    // bless has time left, so the three states start as 0, 1, 0.
    Save().SetAttackDamageBlessTime(30.0);
    Open();
    EXPECT_EQ(Shown("Img_GoldObtain"), 0);
    EXPECT_EQ(Shown("Img_AttackDamage"), 1) << "resynchronised from the save";
    EXPECT_EQ(Shown("Img_CooltimeReduce"), 0);
    PlayerBless& bless = Player::SnapshotDataProperty().Bless();
    bless.OnChangedGoldBlessState.Raise(true);
    EXPECT_EQ(Shown("Img_GoldObtain"), 1);
    bless.OnChangedAttackDamageBlessState.Raise(false);
    EXPECT_EQ(Shown("Img_AttackDamage"), 0);
}

} // namespace
