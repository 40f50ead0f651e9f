#include "engine/Animator.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
