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

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{

// A player past the tutorials with gems for a large summon and a small one: the headless player
// opens the store from the menu and spends them on the kind it has summoned least.
TEST(StoreSummonMove, TheHeadlessPlayerSummonsWhileTheGemsAllow)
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
    save.SetGuideBitMask(save.GuideBitMask() | 0x700);
    save.SetGem(2100);
    const std::int64_t exp = save.SkillDrawEXP() + save.PartnerDrawEXP() + save.EquipmentDrawEXP();
    game.RunFrames(60 * 60);
    // A large summon, then small ones: one for what is left, more for what the other moves earn
    // meanwhile (quests, the collection's stronger hero clearing them sooner).
    std::smatch summons;
    const std::string summary = game.Summary();
    ASSERT_TRUE(std::regex_search(summary, summons, std::regex("summons (\\d+) for (\\d+) gems"))) << summary;
    const int count = std::stoi(summons[1]);
    EXPECT_GE(count, 2) << summary;
    EXPECT_EQ(std::stoi(summons[2]), 1500 + 500 * (count - 1)) << summary;
    EXPECT_EQ(save.SkillDrawEXP() + save.PartnerDrawEXP() + save.EquipmentDrawEXP(),
              exp + 35 + 11 * (count - 1));
    game.Exit();
    engine::PlayerPrefs::Reset();
}

} // namespace
