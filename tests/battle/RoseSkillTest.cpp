/*
 * Casts the skill once at two foes standing in line and checks two things after a second: the
 * number of damage texts shown for enemies, and how far the nearer foe was pushed.
 */
#include "battle/skills/character/RoseSkill.h"

#include "CharacterSkillFixture.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using RoseSkillTest = CharacterSkillFixture;

TEST_F(RoseSkillTest, TheThornsHitEachFoeOnceAndThrowItBackAlongTheLine)
{
    Character* hero = Hero(3); // four growths 2.5 apart, 0.15 s apart; thrown 2 units in 0.4 s
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<RoseSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    Monster* near = Foe(1001, 6.0f);
    Monster* far = Foe(1002, 11.0f);
    ASSERT_TRUE(near && far);
    hero->Controller().Target = near;
    const float nearX = near->transform().position().x;
    SetTimeFlow(true);

    skill->Use();
    // Four growths 0.15 s apart span 0.45 s and a throw adds 0.4 s, so a second outlasts the 0.85
    // s.
    Seconds(1.0);

    int hits = 0;
    for (const auto& text : hud.texts)
        hits += text.type == eCharacterType::Enemy ? 1 : 0;
    EXPECT_EQ(hits, 2) << "each foe once, though the line covers the first twice as it is thrown";
    // Half of the 2-unit throw is enough to prove its direction.
    EXPECT_GT(near->transform().position().x, nearX + 1.0f);
}

} // namespace
} // namespace battle_test
