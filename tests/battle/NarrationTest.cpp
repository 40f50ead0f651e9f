/*
 * Tests the lines actors speak in bubbles over their heads. Each actor draws an interval at spawn,
 * and when its clock passes that interval it takes a turn, which may produce a bubble or silence.
 * A turn is also lost while a bubble of the actor's own side is showing, and the dead or disabled
 * do not speak. The tests either tick a narration directly or run frames, then read the bubbles
 * the HUD recorded.
 */
#include "BattleWorld.h"
#include "data/LocalizingManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class NarrationTest : public BattleWorld
{
protected:
    Monster* Slime() // lines 512001 and silence
    {
        StatusScaler scaler = Scaler(1.0);
        // With its attack scaled to zero, the slime cannot wear down a hero standing in the same
        // world.
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, scaler);
    }
    // Lets whole intervals pass one at a time until the actor speaks; false when it never does.
    bool SpeaksWithin(Actor& actor, int turns)
    {
        // A tick just longer than the interval makes exactly one turn. Several turns are allowed
        // because silence is among the possible lines, so a single quiet turn proves nothing.
        const std::size_t before = hud.bubbles.size();
        for (int i = 0; i < turns && hud.bubbles.size() == before; ++i)
            actor.Narration().Tick(actor.Narration().TargetTime() + 0.01f);
        return hud.bubbles.size() > before;
    }
};

TEST_F(NarrationTest, TheIntervalIsDrawnAtSpawnByKind)
{
    const Actor* hero = SpawnHero();
    const Actor* slime = Slime();
    ASSERT_TRUE(hero && slime);
    EXPECT_GE(hero->Narration().TargetTime(), 10.0f);
    EXPECT_LE(hero->Narration().TargetTime(), 15.0f);
    EXPECT_GE(slime->Narration().TargetTime(), 1.0f);
    EXPECT_LE(slime->Narration().TargetTime(), 5.0f);
}

TEST_F(NarrationTest, AnEnemySpeaksItsRowsLinesOnEngineTimeAlsoWhileGameTimeIsStopped)
{
    Monster* slime = Slime();
    ASSERT_NE(slime, nullptr);
    SetTimeFlow(false);
    const int seconds = 60;
    for (int frame = 0; frame < seconds * 60; ++frame)
    {
        Frames(1);
        // Without this the first bubble would count as still showing and silence all later turns.
        hud.usedEnemy = false; // the bubble closed
    }
    // The cast rounds down to whole turns: an interval of 2.5 s allows 60 / 2.5 = 24 lines at
    // most.
    const auto turns = static_cast<std::size_t>(seconds / slime->Narration().TargetTime());
    EXPECT_GT(hud.bubbles.size(), 0u);
    EXPECT_LE(hud.bubbles.size(), turns) << "at most one line per interval; silence is a line too";
    for (const auto& bubble : hud.bubbles)
    {
        EXPECT_EQ(bubble.worldID, slime->WorldID());
        EXPECT_EQ(bubble.text, LocalizingManager::GetLocalizing(512001));
    }
}

// One row says who tries to speak, which side's bubble is showing, and whether a line should come
// out.
struct FlagCase
{
    bool hero;
    bool enemyBubbleShowing;
    bool allyBubbleShowing;
    bool speaks;
};

TEST_F(NarrationTest, ABubbleOfTheSameSideOnScreenSilencesTheTurn)
{
    const FlagCase cases[] = {
        {false, true, false, false},
        {false, false, true, true},
        {true, false, true, false},
        {true, true, false, true},
    };
    Actor* hero = SpawnHero();
    Actor* slime = Slime();
    ASSERT_TRUE(hero && slime);
    for (const FlagCase& c : cases)
    {
        hud.usedEnemy = c.enemyBubbleShowing;
        hud.usedAlly = c.allyBubbleShowing;
        EXPECT_EQ(SpeaksWithin(c.hero ? *hero : *slime, 20), c.speaks) << c.hero << c.enemyBubbleShowing;
    }
}

TEST_F(NarrationTest, ASilencedTurnWaitsAFullIntervalForTheNext)
{
    Monster* slime = Slime();
    ASSERT_NE(slime, nullptr);
    ::Narration& narration = slime->Narration();
    hud.usedEnemy = true;
    narration.Tick(narration.TargetTime() + 0.01f);
    // The silenced turn was used up: the clock went back to zero instead of staying due, so
    // closing the bubble does not release a late line.
    EXPECT_FLOAT_EQ(narration.ElapsedTime(), 0.0f);

    hud.usedEnemy = false;
    narration.Tick(narration.TargetTime() - 0.01f);
    EXPECT_TRUE(hud.bubbles.empty());
    EXPECT_GT(narration.ElapsedTime(), 0.0f);
}

TEST_F(NarrationTest, ADeadOrSilencedActorNeverSpeaks)
{
    Monster* dead = Slime();
    Monster* silenced = Slime();
    ASSERT_TRUE(dead && silenced);
    silenced->Narration().SetUseable(false);
    Manager().PushAttackHandler({1, dead->WorldID(), 1e9, false});
    Frames(1);

    EXPECT_FALSE(SpeaksWithin(*dead, 20));
    EXPECT_FALSE(SpeaksWithin(*silenced, 20));
    // A disabled narration does not even gather time, so it has no overdue turn saved up when it
    // is enabled again.
    EXPECT_FLOAT_EQ(silenced->Narration().ElapsedTime(), 0.0f);

    silenced->Restart();
    EXPECT_TRUE(silenced->Narration().IsUse()) << "a restart lets it speak again";
}

} // namespace
} // namespace battle_test
