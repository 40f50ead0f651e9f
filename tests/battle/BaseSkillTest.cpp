/*
 * Checks the timers, the coefficient, the running use and the target queries of BaseSkill through
 * a small skill of its own. Timers move only when a test calls Update, while the use is a
 * coroutine that advances with the engine's frames, so either can be tested without the other. A
 * skill is built on a table row, bound to its hero by Reset, stepped until it is free, and then
 * used. Player data and the cooldown reductions are shared state, which the skill reads when it
 * needs them.
 */
#include "battle/skills/BaseSkill.h"

#include "BattleWorld.h"
#include "battle/actors/ActorComponentTypes.h"
#include "battle/actors/BattleComponent.h"
#include "data/RelicBasedSkillConfig.h"
#include "data/RelicTable.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace battle_test
{
namespace
{

// A skill whose use counts the frames it runs and whose queries are open to the tests.
class ProbeSkill final : public BaseSkill
{
public:
    static constexpr std::string_view Name = "Hail";
    using BaseSkill::BaseSkill;
    std::string_view ClassName() const override { return Name; }

    using BaseSkill::DequeueTarget;
    using BaseSkill::OverlapCicleArc;
    using BaseSkill::OverlapRectangle;

    // Takes targets until the queue reports that it is empty, keeping their order. It leaves
    // nothing behind, so the next query's result can be read on its own.
    std::vector<Actor*> Drain()
    {
        std::vector<Actor*> actors;
        TargetProperty target;
        while (DequeueTarget(target))
            actors.push_back(target.Actor);
        return actors;
    }

    // Raised before each wait, so it is already 1 when the use has started and no further frame
    // has run.
    int framesRun = 0;

protected:
    engine::Routine IEUsingSequence() override
    {
        // Never ends by itself: the count stops only when the engine stops running the coroutine.
        for (;;)
        {
            ++framesRun;
            co_await engine::WaitForNextFrame{};
        }
    }
};

class BaseSkillTest : public BattleWorld
{
protected:
    // The Hail row: 3 s active, 12 s cooldown.
    static const Data::SkillData& Row() { return *DataManager::Find<SkillTable>()->GetSkillData(1); }

    // Steps of 1 s until the skill is free again; nullopt after 100.
    static std::optional<int> StepsUntilFree(BaseSkill& skill)
    {
        // Updates first and asks afterwards, so the smallest result is 1 even for a skill that was
        // free already. The limit of 100 keeps a skill that never frees from hanging the test.
        for (int step = 1; step <= 100; ++step)
        {
            skill.Update(1.0f);
            if (skill.IsPossibleUse())
                return step;
        }
        return std::nullopt;
    }

    // A bare actor with a box collider on the actor layer (never ticked: no frames run).
    Actor& BareActor(engine::Vector2 at, engine::Vector2 size = {1.0f, 1.0f})
    {
        engine::GameObject& object = engine::GameObject::Create("Target");
        // The queries filter by layer, so without this the actor would never be found.
        object.SetLayer(ActorLayer);
        object.transform().SetPosition({at.x, at.y, 0.0f});
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return object.AddComponent<Actor>();
    }

    static int ActorMask() { return engine::LayerMask::GetMask("Actor"); }
};

struct RuleCase
{
    const char* name;
    std::optional<ContentBasedSkillParameter> parameter;
    int steps; // 1 s steps from Use until free: 4 of active time, the cooldown, 1 to free it
};

TEST_F(BaseSkillTest, EachCooldownRuleRunsTheActiveTimeThenItsOwnCooldown)
{
    const Data::RelicData* relic = DataManager::Find<RelicTable>()->Item(27); // 30 - 0.2 x: 29.8 s at level 1
    // Progress has to pass a limit, not just reach it. 3 s of active time therefore take 4 steps,
    // a cooldown of 12 s takes 13 and the custom 4 s take 5. The relic's 29.8 s take 30, since the
    // 30th step is already past it.
    const RuleCase cases[] = {
        {"plain", std::nullopt, 4 + 13 + 1},
        {"contents, row cooldown", ContentBasedSkillParameter(), 4 + 13 + 1},
        {"custom", ContentBasedSkillParameter(true, 4.0f), 4 + 5 + 1},
        {"coefficient", ContentBasedSkillParameter(true), 4 + 30 + 1},
        {"both flags: custom wins",
         []
         {
             ContentBasedSkillParameter both(true, 4.0f);
             both.RequiredCoefficientCooltime = true;
             return both;
         }(),
         4 + 5 + 1},
    };
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    for (const RuleCase& c : cases)
    {
        ProbeSkill skill(1, &Row());
        // Without a parameter the skill gets no contents configuration and uses its row's
        // cooldown, as does a parameter with neither flag set.
        if (c.parameter)
            skill.ContentsSkillInitialize(std::make_unique<RelicBasedSkillConfig>(relic, *c.parameter));
        skill.Reset(false, *hero);
        EXPECT_EQ(skill.ProcessState(), eSkillState::Possible) << c.name;
        // A new skill is busy: its first run of the timers frees it.
        ASSERT_TRUE(StepsUntilFree(skill)) << c.name;
        skill.Use();
        EXPECT_EQ(skill.ProcessState(), eSkillState::Using) << c.name;
        EXPECT_EQ(StepsUntilFree(skill), c.steps) << c.name;
        EXPECT_EQ(skill.ProcessState(), eSkillState::Possible) << c.name;
    }
}

// A partner hit queues a cooldown reduction for the next cooldown step; a skill that is free or
// still active leaves it queued.
TEST_F(BaseSkillTest, OnlyACooldownStepTakesAQueuedReduction)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    ProbeSkill skill(1, &Row());
    skill.Reset(false, *hero);
    ASSERT_TRUE(StepsUntilFree(skill));

    Player::AddCooltimeReductions(4.0f);
    skill.Update(1.0f); // free
    skill.Use();
    skill.Update(1.0f); // active
    // The free step and the active step have both passed the 4 by, so it is still there in full on
    // top of the base reduction.
    EXPECT_FLOAT_EQ(Player::GetCooltimeReduce(), 4.0f + Player::GetBaseCooltimeReduce());

    // Queued again, it speeds up the first cooldown step: 4 active, 9 of cooldown (5 + 8 > 12), 1 to free.
    ProbeSkill fresh(1, &Row());
    fresh.Reset(false, *hero);
    ASSERT_TRUE(StepsUntilFree(fresh));
    fresh.Use();
    // Queued after the use began, so the 4 active steps pass it by and the first cooldown step
    // counts 1 + 4 = 5. Only one 4 may be waiting: with two of them that step would reach 9, and
    // the cooldown would end after 5 steps.
    Player::AddCooltimeReductions(4.0f);
    EXPECT_EQ(StepsUntilFree(fresh), 4 + 9 + 1);
}

TEST_F(BaseSkillTest, ResetWithTimeResetFreesARunningSkillOnTheThirdStep)
{
    Character* hero = SpawnHero();
    ProbeSkill running(1, &Row());
    running.Reset(true, *hero);
    EXPECT_EQ(running.ProcessState(), eSkillState::Possible);
    // The state already reads Possible while the timers still say busy. Only IsPossibleUse tells
    // whether the skill can be used.
    EXPECT_FALSE(running.IsPossibleUse());
    running.Update(0.1f);
    EXPECT_FALSE(running.IsPossibleUse());
    running.Update(0.1f);
    // The second step has moved the skill into its cooldown with the progress exactly at the
    // limit, so it takes a third step to free it.
    EXPECT_EQ(running.ProcessState(), eSkillState::Cooltime);
    EXPECT_FALSE(running.IsPossibleUse()) << "progress equal to the limit is not past it";
    running.Update(0.1f);
    EXPECT_TRUE(running.IsPossibleUse());

    running.Reset(true, *hero);
    EXPECT_TRUE(running.IsPossibleUse()) << "an idle skill stays free";
}

TEST_F(BaseSkillTest, AResetWithoutTimeResetKeepsTheCooldownOnlyDuringAHeroSwap)
{
    Character* hero = SpawnHero();
    // Runs the same reset outside and inside a hero swap, with the flag as the only difference.
    for (const bool tagging : {false, true})
    {
        ProbeSkill skill(1, &Row());
        skill.Reset(true, *hero);
        StepsUntilFree(skill);
        skill.Use();
        // The 3 s of active time take 4 steps, since 3 is not yet past 3, and the remaining 6
        // steps go to the cooldown.
        for (int i = 0; i < 10; ++i)
            skill.Update(1.0f); // 4 s active, 6 s of cooldown
        ASSERT_FLOAT_EQ(skill.ElapsedCoolTime(), 6.0f);
        BattleComponent::IsBeingTagged = tagging;
        skill.Reset(false, *hero);
        // The flag is static and would reach into later skills and tests, so it is up only for the
        // one call.
        BattleComponent::IsBeingTagged = false;
        EXPECT_FLOAT_EQ(skill.ElapsedCoolTime(), tagging ? 6.0f : 0.0f) << tagging;
        // The active time reads as complete in both cases: the reset must not start it again, even
        // when it clears the cooldown.
        EXPECT_FLOAT_EQ(skill.ElapsedDurationTime(), Row().DurationTime) << tagging;
    }
}

TEST_F(BaseSkillTest, TheCoefficientIsThePercentAtThePlayersLevelOfTheSkill)
{
    ProbeSkill skill(1, &Row()); // 60 + 6 x
    Player::Data().SkillLevelDictionary()["1"] = 5;
    // 60 + 6 x 5 = 90 percent, returned as the factor 0.9.
    EXPECT_FLOAT_EQ(skill.GetCoefficient(), 0.9f);
    Player::Data().SkillLevelDictionary()["1"] = 15;
    // 60 + 6 x 15 = 150 percent from the same skill object, so the level is read at each call and
    // not kept.
    EXPECT_FLOAT_EQ(skill.GetCoefficient(), 1.5f) << "a level change shows at once";
    ProbeSkill unowned(2, DataManager::Find<SkillTable>()->GetSkillData(2)); // 80 + 8 x
    // The player's data has no level for skill 2. Level 1 is used in its place: 80 + 8 = 88
    // percent.
    EXPECT_FLOAT_EQ(unowned.GetCoefficient(), 0.88f) << "read at level 1";
}

TEST_F(BaseSkillTest, AUseRunsOnItsOwnerAndStopsWhenTheOwnerLeavesPlay)
{
    Character* hero = SpawnHero();
    ProbeSkill skill(1, &Row());
    skill.Reset(true, *hero);
    StepsUntilFree(skill);
    skill.Use();
    EXPECT_EQ(skill.framesRun, 1) << "the use starts at once";
    Frames(3);
    // One run at the start and one for each of the 3 frames.
    EXPECT_EQ(skill.framesRun, 4);
    hero->gameObject().SetActive(false);
    Frames(3);
    // Deactivating the owner's object stops the use, because the coroutine runs on that object and
    // not on the skill.
    EXPECT_EQ(skill.framesRun, 4);
}

TEST_F(BaseSkillTest, AnOverlapTakesAtMostThirtyCollidersThatBelongToActors)
{
    std::vector<Actor*> actors;
    // 31 actors, one more than a query takes. They stand from x = 0 to 3, well inside the
    // rectangle of 10 by 10.
    for (int i = 0; i < 31; ++i)
        actors.push_back(&BareActor({0.1f * static_cast<float>(i), 0.0f}));
    engine::GameObject& stray = engine::GameObject::Create("NoActor");
    stray.SetLayer(ActorLayer);
    stray.AddComponent<engine::CircleCollider2D>();
    ProbeSkill skill(1, &Row());

    skill.OverlapRectangle({1.5f, 0.0f}, {10.0f, 10.0f}, 0.0f, 0.0f, ActorMask());
    const std::vector<Actor*> found = skill.Drain();
    ASSERT_EQ(found.size(), 30u);
    EXPECT_EQ(found.front(), actors.front());

    // A circle far from everything, which must leave the queue empty after it was drained above.
    skill.OverlapCicleArc({-20.0f, 0.0f}, 1.0f, ActorMask());
    EXPECT_TRUE(skill.Drain().empty());
}

TEST_F(BaseSkillTest, AnInnerRadiusDropsCollidersWhollyInsideItAndKeepsThoseReachingOut)
{
    Actor& atPivot = BareActor({0.0f, 0.0f});            // half width 0.5
    Actor& wide = BareActor({0.0f, 0.0f}, {5.0f, 1.0f}); // half width 2.5, wider than the radius
    // Its centre is inside the inner radius of 2 used below, but its edge reaches 1.8 + 0.5 = 2.3.
    Actor& outside = BareActor({1.8f, 0.0f});            // centre 1.8 away
    ProbeSkill skill(1, &Row());

    skill.OverlapRectangle({0.0f, 0.0f}, {8.0f, 8.0f}, 0.0f, 0.0f, ActorMask());
    // An inner radius of 0 drops nothing, not even the box centred on the pivot. The list also
    // fixes the order, which is that of creation.
    EXPECT_EQ(skill.Drain(), (std::vector<Actor*>{&atPivot, &wide, &outside}));

    skill.OverlapRectangle({0.0f, 0.0f}, {8.0f, 8.0f}, 0.0f, 2.0f, ActorMask());
    // Only the first box lies wholly inside, with its edge at 0.5. The wide one reaches 2.5 and
    // the outer one 2.3, both past the radius of 2.
    EXPECT_EQ(skill.Drain(), (std::vector<Actor*>{&wide, &outside}));
}

} // namespace
} // namespace battle_test
