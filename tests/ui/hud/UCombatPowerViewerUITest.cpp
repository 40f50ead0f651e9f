#include "ui/hud/UCombatPowerViewerUI.h"

#include "core/DigitExtension.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "ui/hud/HudScreenFixture.h"

#include <gtest/gtest.h>

namespace
{

class UCombatPowerViewerUITest : public testing_support::HudScreenFixture
{
protected:
    static constexpr const char* kToast = "UCombatPowerViewr";
    std::string Delta() const { return driver.Text(Safe(kToast) + "/Img_Layout/Text_Delta"); }
    std::string Power() const { return driver.Text(Safe(kToast) + "/Img_Layout/Text_CombatPower"); }
    engine::Color DeltaColour()
    {
        return Component<engine::ui::Label>(Safe(kToast) + "/Img_Layout/Text_Delta").color();
    }
};

TEST_F(UCombatPowerViewerUITest, ARiseAndAFallShowTheValueAndTheDifferenceWithTheirArrowAndColour)
{
    // A fall as the very first change also shows the down arrow.
    Player::ChangeCombatPowerEvent().Raise(5000.0, 4000.0);
    EXPECT_TRUE(Active(Safe(kToast)));
    EXPECT_EQ(Power(), DigitExtension::ToCurrencyString(4000.0));
    EXPECT_EQ(Delta(), std::string(UCombatPowerViewerUI::kDown) + DigitExtension::ToCurrencyString(1000.0));
    Frames(13);
    EXPECT_EQ(DeltaColour(), (engine::Color{1, 0, 0, 1}));

    // Two changes within half a second: the toast restarts and shows only the second.
    Player::ChangeCombatPowerEvent().Raise(4000.0, 4250.0);
    EXPECT_EQ(Delta(), std::string(UCombatPowerViewerUI::kUp) + DigitExtension::ToCurrencyString(250.0));
    EXPECT_LT(DeltaColour().a, 0.1f) << "restarted from transparent";
    Frames(13);
    const engine::Color rise = DeltaColour();
    EXPECT_NEAR(rise.r, 0.3019f, 1e-3f);
    EXPECT_NEAR(rise.g, 0.7882f, 1e-3f);
    Frames(60);
    EXPECT_FALSE(Active(Safe(kToast))) << "gone after about 1.15 s";

    Player::ChangeCombatPowerEvent().Raise(4250.0, 4250.0);
    EXPECT_FALSE(Active(Safe(kToast))) << "no change, no toast";
}

} // namespace
