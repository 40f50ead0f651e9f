#pragma once

#include "FakeLinks.h"
#include "FakeScreenLinks.h"
#include "data/loader/DataManager.h"
#include "data/loader/TableRegistry.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace player_test
{

inline std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(IDLERPG_TEST_FIXTURES) / "player" / name;
}

// One test's world: tables loaded from a resource folder, the player hub wired to recording
// screens on a manual clock, and the log's warnings collected. Everything is undone at the end.
class PlayerWorld
{
public:
    // `online` wires the recording network link in, for modules that schedule uploads.
    PlayerWorld(const std::filesystem::path& root, const TableRegistry& registry, std::uint64_t seed = 7,
                bool online = false)
        : _previousRoot(engine::Resources::Root())
    {
        _previousSink = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level != engine::Log::Level::Info)
                    warnings.emplace_back(message);
            });
        engine::Random::Shared().Seed(seed);
        engine::Resources::SetRoot(root);
        const DataLoadReport report = DataManager::LoadTables(registry);
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        clock.SetUtcNow(engine::Clock::TimePoint{std::chrono::hours{24 * 365 * 54}});
        PlayerContext context;
        context.Clock = &clock;
        context.Attention = &attention;
        context.CoinEffect = &coins;
        context.ResultView = &results;
        context.TagPanel = &tagPanel;
        context.Quest = &quest;
        if (online)
            context.Network = &network;
        context.Sound = &sound;
        context.PartnerSpawn = &partnerSpawn;
        context.PlayerProperty = &playerProperty;
        context.Payment = &payment;
        context.Coupons = &coupons;
        context.ClientVersion = "1.0.0";
        Player::Reset(std::move(context));
    }
    ~PlayerWorld()
    {
        Player::Reset();
        DataManager::UnloadTables();
        engine::Resources::SetRoot(_previousRoot);
        engine::Log::SetSink(std::move(_previousSink));
    }
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    // A brand-new player.
    void NewPlayer() { Player::Initialize(); }
    // A player whose saved record is prepared by `edit` first, so the modules build from it.
    template <typename Edit>
    void LoadPlayer(Edit&& edit)
    {
        auto data = std::make_unique<SnapshotData>(Now());
        data->SetCommitDate(DateOf(Now()));
        data->SetCommitWeek(DateOf(Now()));
        data->SetLastVersion(std::string("1.0.0"));
        edit(*data);
        Player::Initialize(std::move(data));
    }
    DateTime Now() const { return ToDateTime(clock.UtcNow()); }
    void SetNow(DateTime now)
    {
        clock.SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(now));
    }
    SnapshotData& Data() const { return Player::Data(); }

    engine::ManualClock clock;
    RecordingAttention attention;
    RecordingCoinEffect coins;
    RecordingResultView results;
    RecordingTagPanel tagPanel;
    FakeQuest quest;
    FakeNetworkLink network;
    RecordingSound sound;
    FakePartnerSpawn partnerSpawn;
    RecordingPlayerProperty playerProperty;
    FakePaymentLink payment;
    FakeCouponLink coupons;
    std::vector<std::string> warnings;

private:
    std::filesystem::path _previousRoot;
    engine::Log::Sink _previousSink;
};

// The tables of the small hub fixture.
const TableRegistry& HubTables();

// A world on the hub fixture.
class HubWorld : public PlayerWorld
{
public:
    HubWorld() : PlayerWorld(Fixture("Hub"), HubTables()) {}
};

} // namespace player_test
