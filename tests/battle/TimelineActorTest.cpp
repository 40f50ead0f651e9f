/*
 * Sets triggers through a TimelineActor and reads them back from the Animator on the same object.
 */
#include "battle/actors/TimelineActor.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

using TimelineActorTest = testing_support::EngineFixture;

TEST_F(TimelineActorTest, ATriggerReachesTheAnimatorAlsoBeforeTheFirstFrame)
{
    engine::GameObject& figure = engine::GameObject::Create("Figure");
    auto& animator = figure.AddComponent<engine::Animator>();
    auto& timeline = figure.AddComponent<TimelineActor>();

    // No frame has run yet, so the trigger must get through without any set-up that waits for the
    // first one.
    timeline.SetAnimatorTrigger("Wave");
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash("Wave")));
    Frames(1);
    timeline.SetAnimatorTrigger("Bow");
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash("Bow")));
}
} // namespace
