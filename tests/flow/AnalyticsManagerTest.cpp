/*
 * Checks that analytics events are queued, sent one at a time and filled from the player's flags.
 * The fixture loads the data tables and resets the player on a test clock; Start then connects a
 * JsonLinesAnalytics to the AnalyticsManager singleton and parses each line it writes into
 * `lines`. Frames drive the sending, so a test sets flags, queues events, steps frames and reads
 * `lines`. The player, the tables and the resource root are static state, so the destructor puts
 * them back.
 */
#include "flow/AnalyticsManager.h"

#include "data/loader/DataManager.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerContext.h"
#include "player/SnapshotDataProperty.h"
#include "services/local/JsonLinesAnalytics.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

class AnalyticsManagerTest : public testing_support::EngineFixture
{
protected:
    // The old root is saved in the initializer, before the body replaces it. Fatal gtest
    // assertions cannot be used in a constructor, so a table defect is recorded and the test still
    // runs.
    AnalyticsManagerTest() : previousRoot_(engine::Resources::Root())
    {
        engine::MainThreadDispatcher::Shared().Clear();
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        const DataLoadReport report = DataManager::LoadTables();
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        PlayerContext context;
        context.Clock = &clock();
        context.ClientVersion = "1.0.0";
        Player::Reset(std::move(context));
        Player::Initialize();
    }
    ~AnalyticsManagerTest() override
    {
        // Taken down in reverse: the player, set up after the tables, goes before them.
        Player::Reset();
        DataManager::UnloadTables();
        engine::Resources::SetRoot(previousRoot_);
    }
    void Start(services::EngagementConfig::Analytics settings = {})
    {
        // The sink parses at once, so a line that is not valid JSON throws here. ordered_json
        // keeps the keys as written, which Names relies on.
        service = std::make_unique<services::JsonLinesAnalytics>(
            settings,
            [this](const std::string& line) { lines.push_back(nlohmann::ordered_json::parse(line)); },
            [] { return std::int64_t{1780477200}; });
        AnalyticsManager::Instance().Start(*service, [this] { return userId; });
        Frames(2);
    }
    // Parameter names of one sent line, in sending order. at() throws for a line that was never
    // sent, so the tests check the size of `lines` first.
    std::vector<std::string> Names(std::size_t line) const
    {
        std::vector<std::string> names;
        for (const auto& [name, value] : lines.at(line)["params"].items())
            names.push_back(name);
        return names;
    }

    std::unique_ptr<services::JsonLinesAnalytics> service;
    std::vector<nlohmann::ordered_json> lines;
    std::string userId;

private:
    std::filesystem::path previousRoot_;
};

TEST_F(AnalyticsManagerTest, ARaceStageQueuesTheFourStateEventsSentOnePerSecondWithTheirParameters)
{
    userId = "pseudonym";
    Start();
    AnalyticsManager& manager = AnalyticsManager::Instance();
    Player::SnapshotDataProperty().Analytics().Summoned(eSummonType::Partner);
    Player::SnapshotDataProperty().Analytics().Summoned(eSummonType::Partner);
    manager.WriteAllDataAndFlush();
    manager.WriteAllDataAndFlush(); // a second race stage while four are still queued
    // Two calls of four events each: the second appends its own four and does not merge with those
    // still waiting.
    EXPECT_EQ(manager.Queued(), 8u);
    // At 60 frames per second the first send falls about one second in: nothing after 59 frames,
    // one line after 61. The 480 frames that follow leave room for the other seven.
    Frames(59);
    EXPECT_TRUE(lines.empty());
    Frames(2);
    ASSERT_EQ(lines.size(), 1u);
    Frames(60 * 8);
    ASSERT_EQ(lines.size(), 8u);
    std::vector<std::string> events;
    for (const auto& line : lines)
        events.push_back(line["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"AssetsEvent", "QuestsEvent", "IntentsEvent", "ItemsEvent",
                                                "AssetsEvent", "QuestsEvent", "IntentsEvent", "ItemsEvent"}));
    EXPECT_EQ(Names(0),
              (std::vector<std::string>{"Dday", "Stage", "Purchased", "Gold", "Gem", "AttackDamage",
                                        "AttackSpeed", "HP", "HPRecovery", "CriticalProbability",
                                        "CriticalDamage", "DoubleShot", "TripleShot", "CharactersCount"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"Dday", "Stage", "QuestOrder"}));
    EXPECT_EQ(Names(2), (std::vector<std::string>{
                            "Dday", "Stage", "EnhancedAttackDamage", "EnhancedAttackSpeed", "EnhancedHP",
                            "EnhancedHPRecovery", "EnhancedCriticalProbability", "EnhancedCriticalDamage",
                            "EnhancedDoubleShot", "EnhancedTripleShot", "EnteredLibrary", "EnteredTreasure",
                            "EnteredResearch", "EnteredPlunder", "PlayedBossRush", "PlayedSBD",
                            "PlayedGoldDungeon", "PlayedTownOffense"}));
    EXPECT_EQ(Names(3),
              (std::vector<std::string>{"Dday", "Stage", "SummonedEquip", "SummonedPartner", "SummonedSkill",
                                        "ReinforcedEquip", "ReinforcedSkill", "ReinforcedPartner",
                                        "ReinforcedRelic", "ReinforcedCharacter"}));
    EXPECT_EQ(lines[0]["params"]["Dday"], "1") << "the day of account creation";
    EXPECT_TRUE(lines[0]["params"]["Gold"].is_number_float());
    EXPECT_TRUE(lines[0]["params"]["Stage"].is_string());
    // Indexes 3 and 7 are the ItemsEvent of the first and second batch. Both were queued before
    // anything was sent, so the 0 shows that the second does not repeat the first one's values.
    EXPECT_EQ(lines[3]["params"]["SummonedPartner"], 1) << "two summons report 1";
    EXPECT_EQ(lines[7]["params"]["SummonedPartner"], 0) << "cleared after the send";
    EXPECT_EQ(lines[0]["user"], "pseudonym");
}

TEST_F(AnalyticsManagerTest, WithoutAWorkingServiceNothingIsQueuedAndWithoutInternetTheFlagsWait)
{
    services::EngagementConfig::Analytics broken;
    broken.dependencyStatus = "UnavailableMissing";
    Start(broken);
    AnalyticsManager& manager = AnalyticsManager::Instance();
    EXPECT_FALSE(manager.IsReady());
    manager.WriteAllDataAndFlush();
    manager.BroadcastEnteredLoading();
    EXPECT_EQ(manager.Queued(), 0u);
    EXPECT_TRUE(lines.empty());

    services::EngagementConfig::Analytics offline;
    offline.reachable = false;
    Start(offline);
    Player::SnapshotDataProperty().Analytics().Reinforced(eReinforceType::Relic);
    manager.WriteData(eAnalyticsEventType::Items);
    EXPECT_TRUE(lines.empty());
    // Index 8 is ReinforcedRelic: Dday 0, Stage 1, the three Summoned flags 2 to 4, then
    // ReinforcedEquip 5, ReinforcedSkill 6, ReinforcedPartner 7. The Parameter on the right has an
    // empty name because only its value is compared.
    EXPECT_EQ(manager.GetEventParameters(eAnalyticsEventType::Items).at(8).value,
              (services::AnalyticsService::Parameter{"", std::int64_t{1}}.value))
        << "kept for the next send";
}

} // namespace
