#include "app/BattleRun.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "core/ClientConst.h"
#include "data/loader/DataManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kRaven = 1;
constexpr std::int64_t kHail = 1;

// The run as the executable plays it: the shipped assets, every link the run sets, no stand-in
// strike. Each run gets its own engine.
class BattleRunTest : public ::testing::Test
{
protected:
    BattleRunTest()
    {
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        engine::PlayerPrefs::Reset();
        engine::Random::Shared().Seed(7);
        engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level != engine::Log::Level::Info)
                    problems.emplace_back(message);
            });
    }
    ~BattleRunTest() override
    {
        engine::Log::SetSink({});
        engine::PlayerPrefs::Reset();
    }

    // Starts a run, lets `prepare` change the new record, then steps `frames` frames, calling `each`
    // after every one; the stage the run ends at.
    std::int64_t Play(std::int64_t frames, const std::function<void(SnapshotDataProperty&)>& prepare,
                      const std::function<void()>& each = {})
    {
        engine::Engine engine(std::make_unique<engine::ManualClock>(kFrame));
        app::BattleRun run(false);
        std::string error;
        EXPECT_TRUE(run.Start(engine.clock(), error)) << error;
        if (prepare)
            prepare(Player::SnapshotDataProperty());
        for (std::int64_t frame = 0; frame < frames; ++frame)
        {
            engine.RunFrames(1);
            if (each)
                each();
        }
        summary = run.Summary();
        return Player::Data().CurrentStageIndex();
    }

    std::string summary;
    std::vector<std::string> problems;
};

Actor* Hero()
{
    return dynamic_cast<Actor*>(Player::PlayerCharacter().Get());
}

// A new record given a raven and the hail: the raven stands beside the hero and both fight, the hail
// casts, all within the first stages.
TEST_F(BattleRunTest, APartnerAndASlotSkillFightBesideTheHeroInTheFirstStages)
{
    bool besideTheHero = false;
    HitCounts hits;
    std::int64_t stage = 0;
    Play(
        60 * 90,
        [](SnapshotDataProperty& owner)
        {
            owner.Partner().AddExp(kRaven, 1);
            ASSERT_TRUE(owner.Partner().SetPartnerSlot(0, kRaven));
            owner.Skill().AddExp(kHail, 1);
            ASSERT_TRUE(owner.Skill().SetSkillSlot(0, kHail));
        },
        [&]
        {
            const Actor* hero = Hero();
            const auto* partner =
                dynamic_cast<const Actor*>(Player::SnapshotDataProperty().Partner().PartnerArray[0].Get());
            if (hero && partner && partner->IsPartner && partner->Index() == kRaven &&
                partner->FSMState() != eFSMState::Death)
            {
                const engine::Vector3 place = hero->transform().position() + ClientConst::PartnerOffset()[0];
                besideTheHero |= std::fabs(partner->transform().position().x - place.x) < 1.0f &&
                                 std::fabs(partner->transform().position().y - place.y) < 1.0f;
            }
            hits = ActorManager::Instance().LandedHits();
            stage = Player::Data().CurrentStageIndex();
        });
    EXPECT_TRUE(besideTheHero);
    EXPECT_GT(hits.Hero, 0);
    EXPECT_GT(hits.Partner, 0);
    EXPECT_GT(hits.Skill, 0);
    EXPECT_LE(stage, 6) << "within the first stages";
    EXPECT_NE(summary.find("partners "), std::string::npos) << summary;
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Upgraded attack and health carry a record further in the same game time than a new one.
TEST_F(BattleRunTest, AnUpgradedRecordClimbsFurtherThanANewOne)
{
    constexpr std::int64_t frames = 60 * 60 * 4;
    const std::int64_t fresh = Play(frames, {});
    const std::int64_t upgraded = Play(frames,
                                       [](SnapshotDataProperty& owner)
                                       {
                                           owner.Data().SetAttackDamage(200);
                                           owner.Data().SetHP(200);
                                           Player::UpdateCombatPower();
                                       });
    EXPECT_GT(upgraded, fresh) << summary;
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace

// The quest line runs in the game: the stand-in panel clears what is met, kills count for the kill
// quest that follows, and the first guide has run by the first stage.
TEST_F(BattleRunTest, TheMainQuestLineAdvancesOnTheBattlesEvents)
{
    std::int64_t startGems = 0;
    std::int64_t gems = 0;
    std::int64_t kills = 0;
    std::int64_t order = 0;
    std::int64_t guideBits = 0;
    std::uint32_t connections = 0;
    Play(
        60 * 60 * 3,
        [&](SnapshotDataProperty& owner)
        {
            owner.Data().SetAttackDamage(5); // quest 1 is met
            startGems = owner.Data().Gem();
        },
        [&]
        {
            const SnapshotData& data = Player::Data();
            kills = std::max(kills, data.KillCount());
            order = data.QuestOrder();
            gems = data.Gem();
            guideBits = data.GuideBitMask();
            connections = data.ConnectAmount() * 10 + data.ConnectDayAmount();
        });
    EXPECT_EQ(order, 3) << summary;
    EXPECT_GE(kills, 30) << "quest 2 counted the kills";
    EXPECT_EQ(gems, startGems + 100) << "50 gems each for quests 1 and 2";
    EXPECT_TRUE(guideBits & 0b10) << "guide 1 ran at stage 1";
    // One start: the day change of the new record and the start's new day each count a day.
    EXPECT_EQ(connections, 12u) << "one connection, two day counts";
    EXPECT_NE(summary.find("main quest 3 after 2 cleared"), std::string::npos) << summary;
    EXPECT_TRUE(problems.empty()) << problems.front();
}
