#include "battle/skills/character/LuluSkill.h"

#include "CharacterSkillFixture.h"
#include "battle/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using LuluSkillTest = CharacterSkillFixture;

TEST_F(LuluSkillTest, EachGhostStrikesTheFirstFoeItMeetsOnceAndGoes)
{
    Character* hero = Hero(5); // five ghosts 0.2 s apart
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<LuluSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    Monster* foe = Foe(1001, 60.0f);
    ASSERT_NE(foe, nullptr);
    foe->Teleport(8.0f, 0.0f);
    SetTimeFlow(true);

    skill->Use();
    Seconds(2.0);

    // A ghost's hit is worth the partners' damage, and no partner is on the field.
    int ghostHits = 0;
    for (const auto& text : hud.texts)
        ghostHits += text.type == eCharacterType::Enemy && text.damage == 0.0 ? 1 : 0;
    EXPECT_EQ(ghostHits, skill->Parameter._ghostCount);
}

TEST_F(LuluSkillTest, AGhostThatMeetsNothingFadesFarFromTheCaster)
{
    Character* hero = Hero(5);
    ASSERT_NE(hero, nullptr);
    const std::size_t before = EffectManager::Instance().LiveCount();
    hero->CharacterSkill()->Use();
    Seconds(1.0);
    EXPECT_GT(EffectManager::Instance().LiveCount(), before);
    Seconds(2.5);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), before);
}

} // namespace
} // namespace battle_test
