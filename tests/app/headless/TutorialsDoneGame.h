#pragma once

#include "app/AppOptions.h"
#include "app/headless/HeadlessGame.h"
#include "app/headless/InterruptionsMove.h"
#include "core/ClientConst.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "flow/GuideManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support
{

// The headless game booted on a new data folder (seed 7), its player past every tutorial, so
// that the moves' taps are not locked by a guide. A test of some moves plays with those alone
// (`Moves`), so that the others' timing cannot change what it sees.
class TutorialsDoneGame : public testing::Test
{
protected:
    // The moves the game plays with; every screen's by default.
    virtual app::HeadlessPlayer Moves() { return app::HeadlessPlayer::Standard(); }
    // Options beyond the data folder, the assets and the seed.
    virtual void Configure(app::AppOptions&) {}

    void SetUp() override
    {
        engine::PlayerPrefs::Open(data.Path());
        ClientConst::Initialize(data.Path());
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        app::AppOptions options;
        options.dataDir = data.Path().string();
        options.assetsDir = IDLERPG_SOURCE_ASSETS;
        options.seed = 7;
        Configure(options);
        game.SetPlayer(Moves());
        engine::Random::Shared().Seed(*options.seed);
        std::string error;
        ASSERT_TRUE(game.Boot(options, error)) << error;
        GuideManager& guides = GuideManager::Instance();
        for (const std::int32_t key : guides.PendingGuides())
        {
            GuideManager::SetCompletedGuide(Player::Data(), key);
            guides.OnCompleteGuide(key);
        }
    }
    void TearDown() override
    {
        game.Exit();
        engine::PlayerPrefs::Reset();
    }

    TempDir data;
    app::HeadlessGame game{false};
};

// The game with only the moves a test is about, after the one that answers what the game puts up by
// itself (as every round starts), so that no other screen's move changes what the test sees.
template <typename... Move>
class OwnMovesGame : public TutorialsDoneGame
{
protected:
    app::HeadlessPlayer Moves() override
    {
        app::HeadlessPlayer player;
        player.Add(std::make_unique<app::InterruptionsMove>());
        (player.Add(std::make_unique<Move>()), ...);
        return player;
    }
};

} // namespace testing_support
