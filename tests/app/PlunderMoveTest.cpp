#include "app/AppOptions.h"
#include "app/HeadlessGame.h"
#include "core/ClientConst.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "flow/GuideManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/TempDir.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>

namespace
{

// A player past the tutorials whose first building holds a pile and has no one at work: the
// headless player opens the plunder screen from the menu, collects, puts its best free character
// to work there, upgrades the building with the treasure, and closes the screen and the hub.
TEST(PlunderMove, TheHeadlessPlayerCollectsAssignsAndUpgrades)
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
    save.PlunderBuildingAccumulatedAssets().insert_or_assign("1", 5000.0);
    ASSERT_EQ(save.PlunderCharacters()[0], 0);
    ASSERT_FALSE(save.CharacterLevelDictionary().empty());
    const std::int64_t level = save.PlunderBuildingLevelDictionary().at("1");
    game.RunFrames(60 * 60);
    EXPECT_NE(save.PlunderCharacters()[0], 0);
    EXPECT_GT(save.PlunderBuildingLevelDictionary().at("1"), level);
    EXPECT_LT(save.PlunderBuildingAccumulatedAssets().at("1"), 5000.0);
    EXPECT_NE(game.Summary().find("plunder collections 1, characters assigned 1, building levels "),
              std::string::npos)
        << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
    game.Exit();
    engine::PlayerPrefs::Reset();
}

} // namespace
