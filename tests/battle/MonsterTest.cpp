/*
 * Kills or hits monsters through the battle manager's attack queue and checks what follows in the
 * save data and in the fixture's recorders for quests, coins, offers and the HUD. Monsters stand
 * far away without attack damage, so what happens to them comes from the test. The tables of cases
 * share one world, which is why recorders are reset or monsters cleaned inside the loops. Other
 * tests drive time itself, through the slowdown after a boss's death, or the charge input that
 * holds monsters still.
 */
#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/SkinComponent.h"
#include "core/TimeManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class MonsterTest : public BattleWorld
{
protected:
    // A monster far from the hero's reach, so that nothing fights on its own.
    Monster* Far(std::int64_t index)
    {
        StatusScaler scaler = Scaler(1.0);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(index, {60.0f, 0.0f, 0.0f}, scaler);
    }
    void Kill(Monster& monster)
    {
        // Ten times the current HP kills in one hit with a wide margin. The amount is worked out
        // at the call, so the monster must still have HP; the frame then applies the hit.
        Manager().PushAttackHandler({1, monster.WorldID(), monster.CurrentHP() * 10.0, false});
        Frames(1);
    }
    // Frames of 1/60 s until `seconds` of engine time have passed.
    void Seconds(double seconds) { Frames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }
    SnapshotData& Save() { return Player::Data(); }
};

struct KillCase
{
    std::int64_t index;
    bool killQuestCurrent;
    bool pays;
};

TEST_F(MonsterTest, ADeathPaysItsGoldWithFlyingCoinsAndCountsForTheKillQuestOnlyWhenItIsCurrent)
{
    const KillCase cases[] = {
        {1001, true, true},   // a slime worth 3 gold
        {1001, false, true},  // the same with another main quest
        {30001, true, false}, // the chest pays nothing by itself
    };
    SpawnHero();
    for (const KillCase& c : cases)
    {
        quest.condition =
            c.killQuestCurrent ? std::optional(eQuestType::Kill) : std::optional(eQuestType::StageClear);
        // The recorders live as long as the test, so counts from the case before would add to this
        // one.
        quest.refreshes = 0;
        coins.flights.clear();
        Monster* monster = Far(c.index);
        const double gold = Save().Gold();
        const std::int64_t kills = Save().KillCount();
        const engine::Vector3 where = monster->transform().position();
        // The expected pay is taken before the kill: the monster's own gold times the player's
        // gold rate. For the chest it is 0, so the gold check below then says that the save is
        // unchanged.
        const double worth = monster->StatComponent().Gold() * Player::GetGoldObtain();

        Kill(*monster);

        EXPECT_EQ(monster->FSMState(), eFSMState::Death);
        EXPECT_DOUBLE_EQ(Save().Gold(), gold + worth) << c.index;
        EXPECT_EQ(worth > 0.0, c.pays) << c.index;
        // The kill count moves with the current quest and not with the pay: the chest counts
        // though it pays nothing, and the second slime pays without counting.
        EXPECT_EQ(Save().KillCount(), kills + (c.killQuestCurrent ? 1 : 0)) << c.index;
        EXPECT_EQ(quest.refreshes, c.killQuestCurrent ? 1 : 0) << c.index;
        if (c.pays)
        {
            ASSERT_EQ(coins.flights.size(), 1u) << c.index;
            EXPECT_EQ(coins.flights[0].type, eAssetType::Coin);
            EXPECT_EQ(coins.flights[0].count, 4);
            EXPECT_FLOAT_EQ(coins.flights[0].spreadX, 100.0f);
            EXPECT_FLOAT_EQ(coins.flights[0].spreadY, 50.0f);
            // From where it fell (it walks and is thrown back a little in the same frame).
            EXPECT_NEAR(coins.flights[0].from.x, where.x, 1.0f);
            EXPECT_FLOAT_EQ(coins.flights[0].from.y, where.y);
        }
        else
        {
            EXPECT_TRUE(coins.flights.empty()) << c.index;
        }
    }
}

TEST_F(MonsterTest, ADeadMonsterThatIsKilledAgainPaysAndCountsNothingMore)
{
    quest.condition = eQuestType::Kill;
    Monster* slime = Far(1001);
    Kill(*slime);
    const double gold = Save().Gold();
    const std::int64_t kills = Save().KillCount();

    // Death is called directly because Kill sizes its hit by the current HP, which the first hit
    // has used up.
    slime->Death();

    EXPECT_DOUBLE_EQ(Save().Gold(), gold);
    EXPECT_EQ(Save().KillCount(), kills);
}

struct BossKillCase
{
    eContentsType stage;
    std::int64_t index;
    bool slowsDown;
    // Distance along x from the place where it stood before the killing hit.
    float thrownBack;
};

TEST_F(MonsterTest, ABossKilledOnANormalStageStopsTheGameThenSlowsItAndIsThrownTwiceAsFar)
{
    // The second and third cases each change one condition of the first, the stage or the monster,
    // so both are needed for the slowdown and the double throw.
    const BossKillCase cases[] = {
        {eContentsType::Normal, 2001, true, 20.0f},
        {eContentsType::BossRush, 2001, false, 10.0f},
        {eContentsType::Normal, 1001, false, 10.0f},
    };
    for (const BossKillCase& c : cases)
    {
        stage.contentsType = c.stage;
        hud.bgEffects = 0;
        Monster* monster = Far(c.index);
        const float x = monster->transform().position().x;
        Kill(*monster);
        // Read after the frame of the killing hit, which may already have moved the monster; from
        // here on it must not move while time stands still.
        const float xDead = monster->transform().position().x;
        const TimeManager& clock = TimeManager::Instance();

        if (c.slowsDown)
        {
            EXPECT_EQ(hud.bgEffects, 1);
            // The waits add up to 0.3, 0.5, 2.3 and 2.5 s after the kill. They bracket the two
            // changes: the stop ends between the first pair, the slow motion between the second.
            Seconds(0.3);
            EXPECT_FLOAT_EQ(clock.ElastedTimeScale(), 0.0f);
            EXPECT_FLOAT_EQ(monster->transform().position().x, xDead) << "no game time, no flight";
            Seconds(0.2);
            EXPECT_FLOAT_EQ(clock.ElastedTimeScale(), 0.2f);
            Seconds(1.8);
            EXPECT_FLOAT_EQ(clock.ElastedTimeScale(), 0.2f);
            Seconds(0.2);
        }
        else
        {
            EXPECT_EQ(hud.bgEffects, 0);
        }
        EXPECT_FLOAT_EQ(clock.ElastedTimeScale(), 1.0f);
        // Game time runs at full speed again, which lets the throw finish before its length is
        // measured.
        Seconds(1.2);
        EXPECT_NEAR(monster->transform().position().x - x, c.thrownBack, 0.5f) << static_cast<int>(c.stage);
        Seconds(2.0);
    }
}

TEST_F(MonsterTest, TheRivalsDeathsGrantTheirHeroOnceOrOpenTheirOffers)
{
    // The hero must not be owned yet, or the first kill would prove nothing.
    ASSERT_FALSE(Save().CharacterLevelDictionary().contains("2"));
    Kill(*Far(50001));
    ASSERT_TRUE(Save().CharacterLevelDictionary().contains("2"));
    EXPECT_EQ(Save().CharacterLevelDictionary().at("2"), 1);
    EXPECT_EQ(Save().CharacterExpDictionary().at("2"), 0);

    // A level other than 1 makes a repeated grant visible, since it would put the level back to 1.
    Save().CharacterLevelDictionary().insert_or_assign("2", 7);
    Kill(*Far(50001));
    EXPECT_EQ(Save().CharacterLevelDictionary().at("2"), 7) << "a second kill grants nothing more";
    EXPECT_EQ(offers.della + offers.merry, 0);

    // Unlike the hero's grant, an offer opens again with each kill: one kill of 50003 gives one,
    // two of 50004 give two.
    Kill(*Far(50003));
    Kill(*Far(50004));
    Kill(*Far(50004));
    EXPECT_EQ(offers.della, 1);
    EXPECT_EQ(offers.merry, 2);
}

TEST_F(MonsterTest, AHitBlinksWhileAliveAndShowsOneOfTheBloodSplashes)
{
    Monster* slime = Far(1001);
    // The slime has to survive the hit to blink, so its stats are scaled up and Restart takes them
    // on before the 1 damage lands.
    slime->StatComponent().MonsterStatusScaler = Scaler(100.0);
    slime->Restart();
    ASSERT_EQ(slime->Blood().size(), 4u);
    for (const auto& splash : slime->Blood())
        EXPECT_FALSE(splash.Get()->activeSelf());

    Manager().PushAttackHandler({1, slime->WorldID(), 1.0, false});
    Frames(1);

    EXPECT_TRUE(slime->SkinComponent().IsBlinking());
    // The test counts the visible splashes and does not name one, so it holds whichever of the
    // four is shown.
    int shown = 0;
    for (const auto& splash : slime->Blood())
        shown += splash.Get()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

struct ChargeCase
{
    float held;
    bool standsStill;
};

TEST_F(MonsterTest, AMonsterStandsStillWhileTheChargeIsHeldFromTheChargedTimeUntilTheLimit)
{
    // The range includes its start and excludes its end: 1.0 s already holds the monster, 1.79 s
    // still does, and 1.8 s lets it go.
    const ChargeCase cases[] = {{0.5f, false}, {1.0f, true}, {1.79f, true}, {1.8f, false}};
    input.chargedAfter = 1.0f;
    for (const ChargeCase& c : cases)
    {
        Monster* slime = Far(1001);
        // The charge time is set before the slime's first frame, so that one frame is enough to
        // choose its state.
        input.chargeTime = c.held;
        Frames(1);
        EXPECT_EQ(slime->FSMState() == eFSMState::Idle, c.standsStill) << c.held;
        slime->Clean(0.0f);
    }
}

} // namespace
} // namespace battle_test
