/*
 * Drives a partner's battle state by hand and looks at which effects are live afterwards, which
 * tells a normal shot from a special one. Two timers matter: the attack timer decides whether
 * anything is fired, and the special timer, advanced by the step passed to OnStateStay, decides
 * which effect it is. The hero has to be spawned and aimed first, because the partner shoots at
 * the hero's target. The second test checks the damage figures behind both kinds of shot.
 */
#include "battle/actors/BattleState_Partner.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

constexpr std::int64_t kRaven = 1; // shoots effect 501
constexpr std::int64_t kOwl = 12;  // shoots effect 505; its special shot is effect 52 with treasure 15
constexpr int kOwlTreasureSlot = 3;

class BattleState_PartnerTest : public BattleWorld
{
protected:
    // One fixed step per frame.
    BattleState_PartnerTest() { clock().SetFrameDelta(0.02); }

    Character* Partner(std::int64_t index)
    {
        // Await gives up after a few frames and then yields null, so the restart is guarded and
        // callers must check the result.
        Character* partner = Await(Manager().SpawnPartner<Character>(index, {-1.0f, 0.0f, 0.0f}));
        if (partner)
            partner->Restart();
        return partner;
    }
    // The effect indexes of the live effects.
    static std::vector<int> LiveEffects()
    {
        std::vector<int> found;
        // Live effects are found by probing ids, so one with an id above 256 would go unnoticed;
        // clearing effects between attacks keeps the list to the latest shot.
        for (std::uint32_t id = 1; id <= 256; ++id)
            if (const BaseEffect* effect = EffectManager::Instance().GetEffect(id))
                found.push_back(effect->Index());
        return found;
    }
};

TEST_F(BattleState_PartnerTest, ABatOrOwlFiresItsSpecialShotOnItsOwnTimerOnlyWithItsTreasureWorn)
{
    struct Case
    {
        const char* name;
        std::int64_t partner;
        bool treasureWorn;
        float step; // of the special timer, before the attack
        int effect;
        // With the treasure worn from then on, 0.6 s later.
        int nextEffect;
    };
    // The second owl row ends its first attack at 3.0 s, short of 3.5, and fires 505; two further
    // steps of 0.3 s bring the timer to 3.6 s, so the next shot is 52. The third row reaches 3.5 s
    // at once, fires 52 and restarts, so 0.6 s later it is back to 505. In the last row the
    // treasure is put on after the timer has restarted, which is why the second shot is still 505.
    const Case cases[] = {
        {"a raven has no special shot", kRaven, true, 4.0f, 501, 501},
        {"an owl before its 3.5 s", kOwl, true, 3.0f, 505, 52},
        {"an owl with treasure 15", kOwl, true, 3.5f, 52, 505},
        {"an owl without it restarts its timer all the same", kOwl, false, 3.5f, 505, 505},
    };
    for (const Case& c : cases)
    {
        Player::Data().SelectTreasureArray()[kOwlTreasureSlot] = c.treasureWorn ? 15 : 0;
        Character* hero = SpawnHero(1);
        ASSERT_NE(hero, nullptr);
        Monster* slime = SpawnEnemy(1001, {3.0f, 0.0f, 0.0f});
        ASSERT_NE(slime, nullptr);
        Character* partner = Partner(c.partner);
        ASSERT_NE(partner, nullptr) << c.name;
        hero->Controller().Target = slime;
        auto* state = partner->Controller().GetFSMState<BattleState_Partner>(eFSMState::Battle);
        ASSERT_NE(state, nullptr);

        // Filling the attack timer by hand makes the next state update attack, whatever the size
        // of the step.
        partner->DefaultAttackElapsedTime = 1.5f;
        state->OnStateStay(c.step);
        EXPECT_EQ(LiveEffects(), std::vector<int>{c.effect}) << c.name;
        EXPECT_FLOAT_EQ(partner->DefaultAttackElapsedTime, 0.0f) << c.name;
        EffectManager::Instance().Clear();
        // With the attack timer empty nothing leaves, but the special timer counts on.
        state->OnStateStay(0.3f);
        EXPECT_TRUE(LiveEffects().empty()) << c.name;
        // Every row wears the treasure from here on, so a difference in the second shot comes from
        // the special timer alone.
        Player::Data().SelectTreasureArray()[kOwlTreasureSlot] = 15;
        partner->DefaultAttackElapsedTime = 1.5f;
        state->OnStateStay(0.3f);
        EXPECT_EQ(LiveEffects(), std::vector<int>{c.nextEffect}) << c.name;
        EffectManager::Instance().Clear();

        for (Actor* actor : std::initializer_list<Actor*>{hero, slime, partner})
            actor->Clean(0.0f);
        Frames(1);
    }
}

TEST_F(BattleState_PartnerTest, APartnersMissileCarriesItsOwnDamageAndTheSpecialShotAShareOfTheHeros)
{
    Character* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    Monster* slime = SpawnEnemy(1001, {3.0f, 0.0f, 0.0f}, Scaler(1000.0));
    ASSERT_NE(slime, nullptr);
    Character* owl = Partner(kOwl);
    ASSERT_NE(owl, nullptr);
    auto* state = owl->Controller().GetFSMState<BattleState_Partner>(eFSMState::Battle);

    // The first argument scales the damage; the second selects the special shot.
    EXPECT_DOUBLE_EQ(state->GetDamage(1.0, false), owl->StatComponent().AttackDamage());
    EXPECT_DOUBLE_EQ(state->GetDamage(2.0, false), 2.0 * owl->StatComponent().AttackDamage());
    // Treasure 15 at level 3: the special shot deals its coefficient in percent of the hero's damage.
    Player::Data().TreasureLevelDictionary()["15"] = 3;
    const double coefficient = state->GetTreasureCoefficient();
    EXPECT_GT(coefficient, 1.0);
    // The factor 0.01 turns percent into a share: a coefficient of 20 would give a fifth of the
    // hero's attack damage, and the owl's own attack does not enter.
    EXPECT_DOUBLE_EQ(state->GetDamage(1.0, true), hero->StatComponent().AttackDamage() * coefficient * 0.01);

    state->DefaultAttack(*slime, 505);
    // Damage is booked on the target when the missile leaves, so no frame has to run before this
    // check.
    EXPECT_DOUBLE_EQ(slime->MissilesDamages(), owl->StatComponent().AttackDamage());
}

} // namespace
} // namespace battle_test
