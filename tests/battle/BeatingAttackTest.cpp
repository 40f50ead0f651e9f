/*
 * Places a trigger box carrying the skill component into a running battle and lets the physics
 * steps do the rest. One test gives the hero a special target and expects hits on it; the other
 * lays the box on the hero and expects no damage and no queued attack.
 */
#include "battle/skills/BeatingAttack.h"

#include "SkillWorld.h"
#include "battle/actors/ActorComponentTypes.h"
#include "battle/actors/ControllerComponent.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using BeatingAttackTest = SkillWorld;

BeatingAttack& Beater(engine::Vector3 at)
{
    engine::GameObject& object = engine::GameObject::Create("Beater");
    // Layer and trigger flag are set before the skill component is added, so it finds a complete
    // collider object.
    object.SetLayer(ActorLayer);
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    return object.AddComponent<BeatingAttack>();
}

TEST_F(BeatingAttackTest, ItRidesOnTheSpecialTargetAndHitsTheMonstersItTouches)
{
    Character* hero = Hero();
    Monster* enemy = Dummy(6.0f);
    hero->Controller().SpecialTarget = enemy;
    // The box starts far from the enemy, so a hit proves that it moved to the special target.
    Beater({-20.0f, 0.0f, 0.0f});
    Step(3);
    ASSERT_FALSE(HitsOn(*enemy).empty());
    const double attack = hero->StatComponent().AttackDamage();
    EXPECT_NEAR(HitsOn(*enemy)[0].damage, attack, attack * 1e-6);
}

TEST_F(BeatingAttackTest, TouchingTheHeroQueuesNothing)
{
    Character* hero = Hero();
    const double hp = hero->CurrentHP();
    Beater(hero->transform().position());
    Step(3);
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), hp);
    EXPECT_EQ(Manager().PendingAttackCount(), 0u);
}

} // namespace
} // namespace battle_test
