#include "app/InterruptionsMove.h"

#include "app/HeadlessTapper.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/UGuideUI.h"
#include "ui/hud/URequestReviewPopupUI.h"

#include <gtest/gtest.h>

namespace
{

class InterruptionsMoveTest : public testing_support::GameUIFixture
{
protected:
    InterruptionsMoveTest() { Open(); }

    int Play() { return PlayMove(tapper, move, kFrameLimit); }

    static constexpr int kFrameLimit = 600;
    app::HeadlessTapper tapper{{}};
    app::InterruptionsMove move;
};

// The review request covers the whole screen: no other move reaches the menu while it stands.
TEST_F(InterruptionsMoveTest, DeclinesTheReviewRequestThatCoversTheMenu)
{
    HudLink::RequestReview()->Enable();
    Frames(1);
    const std::string status = Menu("Btn_Status");
    ASSERT_FALSE(app::HeadlessTapper::CanTap(status));
    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_FALSE(driver.IsVisible(Safe("URequestReviewUI")));
    EXPECT_TRUE(app::HeadlessTapper::CanTap(status));
    EXPECT_EQ(move.Summary(), "review requests declined 1, tutorial steps followed 0");
    // Nothing in the way: the turn passes on at once.
    EXPECT_FALSE(move.Step(tapper));
}

TEST_F(InterruptionsMoveTest, TapsWhereTheTutorialsHandPoints)
{
    UGuideUI& guide = *UIManager::Instance().Guide();
    bool stepDone = false;
    // The tutorial's script goes on when the hole is tapped, and here it ends.
    ASSERT_TRUE(guide.SetMask(9,
                              [&]
                              {
                                  stepDone = true;
                                  guide.Disable();
                              }));
    guide.Enable();
    Frames(1);
    EXPECT_LT(Play(), kFrameLimit);
    EXPECT_TRUE(stepDone);
    EXPECT_NE(move.Summary().find("tutorial steps followed 1"), std::string::npos) << move.Summary();
}

} // namespace
