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

// A player past the tutorials with the library's tools: the headless player opens the library from
// the menu and the hub, taps standing blocks with the voidness tool, and closes the library and the
// hub; the broken blocks stay broken in the save.
TEST(LibraryMove, TheHeadlessPlayerBreaksBlocks)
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
    const std::int64_t tools = save.VoidnessCount();
    ASSERT_GE(tools, 10);
    game.RunFrames(60 * 120);
    EXPECT_LT(save.VoidnessCount(), tools + 8) << game.Summary();
    EXPECT_NE(game.Summary().find("library taps 8"), std::string::npos) << game.Summary();
    EXPECT_NE(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::ExtensionContents)
        << "the hub is closed";
    game.Exit();
    engine::PlayerPrefs::Reset();
}

} // namespace
