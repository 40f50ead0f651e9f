#include "app/headless/InterruptionsMove.h"

#include "app/headless/HeadlessTapper.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/UGuideUI.h"
#include "ui/hud/URequestReviewPopupUI.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"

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

// The review request and a side mode's clear result cover the whole screen: no other move reaches
// the menu while they stand.
TEST_F(InterruptionsMoveTest, ClosesWhatCoversTheMenu)
{
    struct Case
    {
        const char* name;
        void (*show)();
        const char* summary;
    };
    for (const Case& c :
         {Case{"review", [] { HudLink::RequestReview()->Enable(); }, "review requests declined 1"},
          Case{"dungeon clear", [] { ResultOverlayLink::Overlay()->ViewDungeonClear(eAssetType::Coin, 25); },
               "review requests declined 1, results closed 1"}})
    {
        SCOPED_TRACE(c.name);
        c.show();
        Frames(1);
        const std::string status = Menu("Btn_Status");
        ASSERT_FALSE(app::HeadlessTapper::CanTap(status));
        EXPECT_LT(Play(), kFrameLimit);
        EXPECT_TRUE(app::HeadlessTapper::CanTap(status));
        EXPECT_EQ(move.Summary(), c.summary);
        // Nothing in the way: the turn passes on at once.
        EXPECT_FALSE(move.Step(tapper));
    }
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
