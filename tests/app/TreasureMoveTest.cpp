#include "app/AppOptions.h"
#include "app/HeadlessGame.h"
#include "core/ClientConst.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "flow/GuideManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "support/TempDir.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>

namespace
{

// A player past the tutorials with gold for the first hat (gold, which the plunder buildings do not
// take): the headless player opens the treasure screen from the menu and the hub, buys the hat,
// puts it in its empty slot, and closes the panel, the screen and the hub.
TEST(TreasureMove, TheHeadlessPlayerBuysATreasureAndWearsIt)
{
    testing_support::TempDir data;
    engine::PlayerPrefs::Open(data.Path());
    ClientConst::Initialize(data.Path());
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    app::HeadlessGame game(false);
    app::AppOptions options;
    options.dataDir = data.Path().string();
    options.assetsDir = IDLERPG_SOURCE_ASSETS;
    options.seed = 7;
    engine::Random::Shared().Seed(*options.seed);
    std::string error;
    ASSERT_TRUE(game.Boot(options, error)) << error;
    SnapshotData& save = Player::Data();
    GuideManager& guides = GuideManager::Instance();
    for (const std::int32_t key : guides.PendingGuides())
    {
        GuideManager::SetCompletedGuide(save, key);
        guides.OnCompleteGuide(key);
    }
    // The first hat costs 7 gold times 3.33.
    save.SetTreasureGold(23);
    game.RunFrames(60 * 60);
    ASSERT_TRUE(save.TreasureLevelDictionary().contains("21")) << game.Summary();
    EXPECT_EQ(save.TreasureLevelDictionary().at("21"), 1);
    EXPECT_EQ(save.SelectTreasureArray()[5], 21);
    EXPECT_EQ(save.TreasureGold(), 0);
    EXPECT_NE(game.Summary().find("treasures bought 1, equipped 1"), std::string::npos) << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
    game.Exit();
    engine::PlayerPrefs::Reset();
}

} // namespace
