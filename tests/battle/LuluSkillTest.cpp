#include "battle/skills/character/LuluSkill.h"

#include "CharacterSkillFixture.h"
#include "battle/effects/EffectManager.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotDataProperty.h"

#include <cmath>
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

// With partners on the field a ghost strikes for the skill damage times the partners in the slots;
// a partner actor outside the slots (as the giant skeleton stands) is not counted, and the ghosts
// never strike the hero's own partners.
TEST_F(LuluSkillTest, AGhostStrikesForTheDamageOfThePartnersInTheSlots)
{
    Character* hero = Hero(5);
    ASSERT_NE(hero, nullptr);
    auto* skill = dynamic_cast<LuluSkill*>(hero->CharacterSkill());
    ASSERT_NE(skill, nullptr);
    PlayerParnter& slots = Player::SnapshotDataProperty().Partner();
    slots.AddExp(1, 1);
    slots.AddExp(2, 1);
    ASSERT_TRUE(slots.SetPartnerSlot(0, 1));
    Frames(3);
    ASSERT_TRUE(slots.PartnerArray[0]);
    Actor* outside = Await(Manager().SpawnPartner<Actor>(2, {-4.0f, 0.0f, 0.0f}));
    ASSERT_NE(outside, nullptr);
    outside->IsPartner = true;
    outside->Restart();
    const double slotted = slots.TotalDamage();
    ASSERT_GT(slotted, 0.0);
    ASSERT_GT(outside->StatComponent().AttackDamage(), 0.0);

    Monster* foe = Foe(1001, 60.0f);
    ASSERT_NE(foe, nullptr);
    foe->Teleport(8.0f, 0.0f);
    hud.texts.clear();
    skill->Use();
    Seconds(2.0);

    const double plain = Player::GetSkillDamage() * slotted * skill->Parameter._damageCoefficient;
    int ghostHits = 0;
    for (const auto& text : hud.texts)
    {
        const double expected = text.isCritical ? plain * Player::GetCriticalDamage() : plain;
        ghostHits +=
            text.type == eCharacterType::Enemy && std::fabs(text.damage - expected) <= 1e-6 * expected;
    }
    EXPECT_EQ(ghostHits, skill->Parameter._ghostCount);
    // The ghosts pass through the hero's own partners.
    for (const auto& text : hud.texts)
        EXPECT_NE(text.type, eCharacterType::Partner) << text.damage;
}

} // namespace
} // namespace battle_test
