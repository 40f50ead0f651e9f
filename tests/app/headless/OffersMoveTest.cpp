#include "app/headless/OffersMove.h"

#include "app/headless/SeasonEventsMove.h"
#include "app/headless/TutorialsDoneGame.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleLinks.h"
#include "battle/actors/OfferPopupLink.h"
#include "player/SnapshotData.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

// The offers alone, with the season events' move beside them (it starts blessings through their
// ads); the simulated ads as the settings have them: the default (on) or switched off.
class OffersMove : public testing_support::OwnMovesGame<app::OffersMove, app::SeasonEventsMove>,
                   public testing::WithParamInterface<bool>
{
protected:
    void Configure(app::AppOptions& options) override
    {
        if (AdsOn())
            return;
        const auto config = data.Path() / "no-ads.json";
        std::ofstream(config) << R"({"ads": {"enabled": false}})";
        options.configFile = config.string();
    }
    static bool AdsOn() { return GetParam(); }
};

// Once double speed has run out the headless player asks for it through its offer, and closes the
// offers the game puts before it (the second boss's, put up as its defeat puts it). With the default settings
// the ad plays and double speed comes on; with ads off no ad is ready: the offer's ad is cancelled and pays
// nothing, nor does any other ad (no blessing starts).
TEST_P(OffersMove, TheHeadlessPlayerWatchesTheDoubleSpeedAdAndDeclinesOffers)
{
    game.RunFrames(60 * 30);
    OfferPopupLink* offers = ActorManager::Links().OfferPopup;
    ASSERT_NE(offers, nullptr);
    offers->EnableDellaPopup();
    game.RunFrames(60 * 60 * 5);
    const std::string summary = game.Summary();
    EXPECT_NE(summary.find("offers declined 1"), std::string::npos) << summary;
    if (AdsOn())
    {
        EXPECT_NE(summary.find("double-speed ads 1"), std::string::npos) << summary;
        EXPECT_TRUE(Player::Data().AccelMode() || Player::Data().AccelModeTime() > 0.0f);
    }
    else
    {
        EXPECT_EQ(summary.find("double-speed ads"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("blessings started"), std::string::npos) << summary;
        EXPECT_FALSE(Player::Data().AccelMode());
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, OffersMove, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

// The executable's own default settings (no configuration file) have a simulated ad ready: in a
// headless run of every screen's moves the double-speed offer's ad pays.
TEST(OffersMoveRun, TheExecutablesDefaultsPayTheDoubleSpeedAd)
{
    testing_support::TempDir data;
    const auto run = testing_support::RunProcess(IDLERPG_EXE_PATH,
                                                 {"--headless", "--minutes", "5", "--seed", "7", "--data-dir",
                                                  data.Path().string(), "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("double-speed ads 1"), std::string::npos) << run.out;
}

} // namespace
