#include "engine/Animator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{

using AnimatorTest = testing_support::EngineFixture;

TEST_F(AnimatorTest, ParametersByNameOrIdAndTriggersUntilConsumed)
{
    auto& a = GameObject::Create("hero").AddComponent<Animator>();
    const int state = Animator::StringToHash("State");
    EXPECT_EQ(state, Animator::StringToHash("State"));
    EXPECT_NE(state, Animator::StringToHash("MoveSpeed"));
    a.SetInteger("State", 2);
    a.SetFloat("MoveSpeed", 2.0f);
    a.SetBool("IsAttacking", true);
    EXPECT_EQ(a.GetInteger(state), 2);
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("MoveSpeed")), 2.0f);
    EXPECT_TRUE(a.GetBool(Animator::StringToHash("IsAttacking")));
    EXPECT_EQ(a.GetInteger(Animator::StringToHash("Unknown")), 0);

    const int die = Animator::StringToHash("Die");
    a.SetTrigger(die);
    a.SetTrigger(die);
    EXPECT_TRUE(a.IsTriggerSet(die));
    EXPECT_TRUE(a.ConsumeTrigger(die));
    EXPECT_FALSE(a.ConsumeTrigger(die));
    EXPECT_EQ(a.TriggerCount(die), 2);
}

// Ids are the standard CRC-32 of the name, so they read the same in every build and run, at
// compile time as at run time.
TEST_F(AnimatorTest, ParameterIdsAreTheCrc32OfTheirNames)
{
    static_assert(Animator::StringToHash("123456789") == static_cast<int>(0xCBF43926u));
    const struct
    {
        std::string name;
        int id;
    } cases[] = {{"", 0},
                 {"123456789", -873187034},
                 {"State", 1649606143},
                 {"HitTrigger", -24678904},
                 {"ChangeTrigger", -1750436057}};
    for (const auto& c : cases)
        EXPECT_EQ(Animator::StringToHash(c.name), c.id) << c.name;
}

// A panel's opening clip calls its owner at the end, each time the object is shown; a trigger
// jumps to the final state; unscaled time runs on while the game is paused.
TEST_F(AnimatorTest, ClipsCallTheirEventsOnTimeFromEveryEnableAndTriggersMoveOn)
{
    auto& go = GameObject::Create("panel");
    auto& a = go.AddComponent<Animator>();
    a.SetStates({{"Open", 0.5f, {{0.0f, "Start"}, {0.5f, "Done"}}, "Idle"},
                 {"Idle", 0.0f, {}, ""},
                 {"Final", 0.0f, {}, ""}});
    a.SetTransitions({{"ChangeTrigger", "Final"}});
    int starts = 0;
    int done = 0;
    struct Calls
    {
        int* n;
        void Add() { ++*n; }
    } startCall{&starts}, doneCall{&done};
    a.BindEvent("Start", Delegate<void()>::Bind<&Calls::Add>(startCall));
    a.BindEvent("Done", Delegate<void()>::Bind<&Calls::Add>(doneCall));
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(starts, 1) << "an event at the start fires on entry";
    Time::SetTimeScale(0.0f);
    Frames(29);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(a.CurrentState(), "Idle");
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(a.CurrentState(), "Open");
    a.SetTrigger("ChangeTrigger");
    Frames(1);
    EXPECT_EQ(a.CurrentState(), "Final");
    EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("ChangeTrigger")));
    Frames(60);
    EXPECT_EQ(done, 1) << "the jump skipped the rest of the opening clip";
    Time::SetTimeScale(1.0f);
}

// States and transitions come from the template one after the other, in either order, and may be
// set again: a trigger and a clip's end move to the state the lists name as they read now.
TEST_F(AnimatorTest, StatesAndTransitionsSetInAnyOrderOrAgainMoveByTheirCurrentNames)
{
    auto& go = GameObject::Create("panel");
    auto& a = go.AddComponent<Animator>();
    const int trigger = Animator::StringToHash("Go");
    a.SetTransitions({{"Go", "Last"}});
    a.SetStates({{"First", 0.5f, {}, "Last"}, {"Last", 0.0f, {}, ""}});
    go.SetActive(false);
    go.SetActive(true);
    a.SetTrigger(trigger);
    Frames(1);
    EXPECT_EQ(a.CurrentState(), "Last") << "the transition named a state set after it";

    a.SetTransitions({{"Go", "First"}});
    a.SetTrigger(trigger);
    Frames(1);
    EXPECT_EQ(a.CurrentState(), "First") << "the transitions were set again";

    // The same names in another order, the clip moving on to another state: the playing one plays on.
    a.SetStates({{"Other", 0.0f, {}, ""}, {"Last", 0.0f, {}, ""}, {"First", 0.5f, {}, "Other"}});
    EXPECT_EQ(a.CurrentState(), "First");
    Frames(40);
    EXPECT_EQ(a.CurrentState(), "Other") << "the clip's end moved on by the states set last";
    a.SetTrigger(trigger);
    Frames(1);
    EXPECT_EQ(a.CurrentState(), "First") << "the transition's state, found among the states set last";

    a.SetStates({{"Else", 0.0f, {}, ""}});
    EXPECT_EQ(a.CurrentState(), "") << "the playing state is gone";
}

} // namespace
} // namespace engine
