/*
 * Checks whom Hail strikes, when and how hard, and where its storm effect lives. The tests cast
 * row 1, step the world frame by frame and compare the recorded hits, changing the enemies or the
 * skill level between strikes to see what is settled at the cast and what is read again.
 */
#include "battle/skills/Hail.h"

#include "SkillWorld.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using HailTest = SkillWorld;

// Row 1: 3 s, 3 strikes, so a strike every second (8 frames); hits land a frame after the strike.
TEST_F(HailTest, StrikesEveryLiveEnemyAtOnceThenEveryIntervalUntilTheCountIsSpent)
{
    Character* hero = Hero();
    Monster* a = Dummy(4.0f);
    Monster* b = Dummy(8.0f, 1.0f);
    Cast(Skill(1), *hero);
    Step(2);
    Kill(*b); // dies after the first strike
    Monster* late = nullptr;
    Step(4);
    // Six frames have passed, so this enemy misses the first strike and is there for those at
    // frames 9 and 17.
    late = Dummy(6.0f);
    Step(40);
    EXPECT_EQ(HitFrames(*a), (std::vector<int>{1, 9, 17}));
    EXPECT_EQ(HitFrames(*b), (std::vector<int>{1, 3})) << "the strike, then the kill";
    EXPECT_EQ(HitFrames(*late), (std::vector<int>{9, 17}));
    // The strikes of one use deal equal damage while the level and attack stay the same, even to
    // an enemy that came later.
    EXPECT_EQ(HitsOn(*a)[0].damage, HitsOn(*late)[0].damage);
}

TEST_F(HailTest, ALevelRaisedDuringAUseRaisesTheFollowingStrikes)
{
    Character* hero = Hero();
    Monster* enemy = Dummy(4.0f);
    Player::Data().SkillLevelDictionary()["1"] = 1; // 66 %
    Cast(Skill(1), *hero);
    Step(4);
    const double attackBefore = hero->StatComponent().AttackDamage();
    // Raised after the strike at frame 1 and before the one at frame 9, so one use contains both
    // levels.
    Player::Data().SkillLevelDictionary()["1"] = 10; // 120 %
    // The skill's owned effect raises the attack damage too.
    const double attackAfter = hero->StatComponent().AttackDamage();
    Step(20);
    const std::vector<Hit> found = HitsOn(*enemy);
    ASSERT_EQ(found.size(), 3u);
    // The skill's share alone grows by 120 / 66, about 1.82; the growth of the attack damage
    // multiplies it.
    EXPECT_NEAR(found[1].damage / found[0].damage, attackAfter / attackBefore * 120.0 / 66.0, 1e-5);
    EXPECT_DOUBLE_EQ(found[2].damage, found[1].damage);
}

// The effects held by the camera.
std::vector<BaseEffect*> EffectsOn(const BaseCamera& camera)
{
    std::vector<BaseEffect*> effects;
    for (int i = 0; i < camera.transform().childCount(); ++i)
    {
        // Children of the camera without a BaseEffect are passed over.
        if (auto* effect = camera.transform().GetChild(i).gameObject().GetComponent<BaseEffect>())
            effects.push_back(effect);
    }
    return effects;
}

TEST_F(HailTest, TheStormStaysOnTheCameraAndReturnsToTheEffectsWhenItEnds)
{
    Character* hero = Hero();
    Dummy(4.0f);
    BaseCamera* camera = CameraManager::Instance().GetCamera(eCameraType::MainCamera);
    ASSERT_NE(camera, nullptr);
    Cast(Skill(1), *hero);
    const std::vector<BaseEffect*> held = EffectsOn(*camera);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_FLOAT_EQ(held[0]->transform().position().z, 0.0f);
    // At 8 frames a second, 5 s are 40 frames; two more let the effect end.
    Step(8 * 5 + 2); // 3 s + 2 s of life
    EXPECT_TRUE(EffectsOn(*camera).empty());
    // The ended effect is handed back to the manager rather than destroyed, so the pointer taken
    // earlier can still be read.
    EXPECT_EQ(held[0]->transform().parent(), &EffectManager::Instance().transform());
}

} // namespace
} // namespace battle_test
