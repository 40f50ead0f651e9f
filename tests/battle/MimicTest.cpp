/*
 * Hits a chest monster through the battle manager's attack queue and watches two results: the skin
 * it wears and the coins it spills. The chest is spawned far out with no attack damage and scaled
 * stats, so the pushed hits decide its HP. Coins are counted both by the chest and as live
 * effects, which shows that the two agree and both run down to zero after the chest is cleaned.
 */
#include "battle/actors/Mimic.h"

#include "BattleWorld.h"
#include "battle/actors/SkinComponent.h"
#include "battle/effects/EffectManager.h"
#include "engine/SkeletonAnimation.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class MimicTest : public BattleWorld
{
protected:
    MimicTest() { EffectManager::Instance(); }

    Mimic* Chest()
    {
        Mimic* mimic = Await(Manager().SpawnMonster<Mimic>(30001, {60.0f, 0.0f, 0.0f}));
        if (!mimic)
            return nullptr;
        StatusScaler scaler = Scaler(100.0);
        scaler.AttackDamage = 0.0;
        // The scaler has to be in place before Restart, so that the chest starts its life with the
        // scaled stats.
        mimic->StatComponent().MonsterStatusScaler = scaler;
        mimic->Restart();
        return mimic;
    }
    void Push(Actor& target, double damage)
    {
        // The hit is queued, and the frame that follows applies it.
        Manager().PushAttackHandler({1, target.WorldID(), damage, false});
        Frames(1);
    }
    static std::string Skin(const Mimic& mimic) { return mimic.SkinComponent().Skeleton()->skin(); }
};

struct SkinCase
{
    double hpLeft; // of the HP at restart
    const char* skin;
};

TEST_F(MimicTest, TheChestLooksMoreBatteredBelowHalfAndBelowAQuarterOfItsHP)
{
    const SkinCase cases[] = {{0.6, "Car0"}, {0.49, "Car1"}, {0.24, "Car2"}};
    for (const SkinCase& c : cases)
    {
        Mimic* mimic = Chest();
        ASSERT_NE(mimic, nullptr);
        EXPECT_EQ(Skin(*mimic), "Car0");
        // To leave 0.49 of the HP the hit takes 0.51 of it. Each case starts from a new chest, so
        // damage does not add up between cases.
        Push(*mimic, mimic->ReferenceHP() * (1.0 - c.hpLeft));
        EXPECT_EQ(Skin(*mimic), c.skin) << c.hpLeft;
        mimic->Clean(0.0f);
    }
}

TEST_F(MimicTest, EveryHitSpillsACoinUpToAHundredInFlightAndTheyLandAfterTheChestIsGone)
{
    Mimic* mimic = Chest();
    ASSERT_NE(mimic, nullptr);
    // One hit more than the limit, all queued before a single frame, so no coin can land in
    // between and make room for the last.
    for (int i = 0; i < Mimic::MaxGoldFall + 1; ++i)
        Manager().PushAttackHandler({1, mimic->WorldID(), 1.0, false});
    Frames(1);
    EXPECT_EQ(mimic->GoldFallCount(), Mimic::MaxGoldFall);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), static_cast<std::size_t>(Mimic::MaxGoldFall));

    // The chest is cleaned with its coins still in the air, and its count is read again below.
    mimic->Clean(0.0f);
    // The longest coin rises for under 2.5 s and falls for 5 s.
    Frames(8 * 60);
    EXPECT_EQ(mimic->GoldFallCount(), 0);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 0u);
}

} // namespace
} // namespace battle_test
