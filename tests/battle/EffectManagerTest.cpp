/*
 * Follows effects through their life in EffectManager: spawned under a world id, live until they
 * end or are cleared, then pooled by table index and reused. The tests look at both sides of that
 * cycle, the manager's counts and lookups and the effect object's own state. The last ones cover
 * rows that are missing and spawn each row of the shipped table.
 */
#include "battle/effects/EffectManager.h"

#include "EffectFixture.h"
#include "battle/effects/MissileEffect.h"
#include "battle/effects/ParticleEffect.h"
#include "data/EffectTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace
{

// Effect 11 shows a dust puff: no sound and no chain.
constexpr int kPlain = 11;

class EffectManagerTest : public battle_test::EffectFixture
{
};

TEST_F(EffectManagerTest, SpawnsGetConsecutiveWorldIdsAndAreLiveUnderTheManager)
{
    BaseEffect* first = Effects().SpawnEffect(kPlain, {1.0f, 2.0f, 0.0f});
    BaseEffect* second = Effects().SpawnEffect(kPlain, {3.0f, 4.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Ids start at 1, which needs a manager that carries nothing over from the other tests, since
    // those spawn effects too.
    EXPECT_EQ(first->WorldID(), 1u);
    EXPECT_EQ(second->WorldID(), 2u);
    EXPECT_NE(first, second);
    EXPECT_EQ(Effects().GetEffect(2), second);
    EXPECT_EQ(Effects().LiveCount(), 2u);
    EXPECT_EQ(first->transform().parent(), &Effects().transform());
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->Position(), engine::Vector2(1.0f, 2.0f));
    EXPECT_EQ(first->Index(), kPlain);
}

TEST_F(EffectManagerTest, AnEndedEffectGoesBackToItsPoolAndComesBackUnderANewId)
{
    BaseEffect* effect = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, 0.5f);
    const std::uint32_t firstLife = effect->WorldID();
    // A life of 0.5 s is 30 frames; stepping 36 leaves room for the effect to end and be pooled.
    Seconds(0.6);
    EXPECT_FALSE(effect->IsActive());
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_EQ(Effects().LiveCount(), 0u);
    EXPECT_EQ(Effects().PooledCount(kPlain), 1u);
    EXPECT_EQ(Effects().GetEffect(firstLife), nullptr);

    BaseEffect* again = Effects().SpawnEffect(kPlain, {5.0f, 0.0f, 0.0f});
    // The same object returns from the pool, so a kept pointer cannot tell two lives apart. The
    // world id can: the old one still finds nothing.
    EXPECT_EQ(again, effect);
    EXPECT_GT(again->WorldID(), firstLife);
    EXPECT_EQ(Effects().PooledCount(kPlain), 0u);
    EXPECT_EQ(Effects().GetEffect(firstLife), nullptr);
}

TEST_F(EffectManagerTest, ClearDisablesEveryLiveEffectWithoutItsEndingChain)
{
    int disabled = 0;
    BaseEffect* missile = Effects().SpawnEffect(1, {0.0f, 0.0f, 0.0f}, -1.0f);
    // Counts how often the missile is disabled, which shows that Clear raises the event once and
    // does not just drop the object.
    missile->DisableEvent.Add([&] { ++disabled; });
    Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, -1.0f);
    Effects().Clear();
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(Effects().LiveCount(), 0u);
    EXPECT_EQ(Effects().PooledCount(1), 1u);
    EXPECT_EQ(Effects().PooledCount(kPlain), 1u);
    EXPECT_FALSE(missile->gameObject().activeSelf());
    // Waits three seconds so that an effect started by the missile's ending would show up in the
    // live count.
    Seconds(3.0);
    EXPECT_EQ(Effects().LiveCount(), 0u);
}

TEST_F(EffectManagerTest, SpawningAsAnotherKindGivesNothingButStillSpawns)
{
    // A null result from the typed spawn does not mean that nothing was spawned: the effect of the
    // other kind is live all the same.
    EXPECT_EQ(Effects().SpawnEffect<MissileEffect>(kPlain, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Effects().LiveCount(), 1u);
    EXPECT_NE(Effects().SpawnEffect<ParticleEffect>(kPlain, {0.0f, 0.0f, 0.0f}), nullptr);
}

TEST_F(EffectManagerTest, AnIndexWithoutARowIsReportedAndSpawnsNothing)
{
    EXPECT_EQ(Effects().SpawnEffect(99999, {0.0f, 0.0f, 0.0f}), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("99999"), std::string::npos);
    EXPECT_EQ(Effects().LiveCount(), 0u);
}

TEST_F(EffectManagerTest, EveryEffectOfTheTableHasAUsableTemplate)
{
    for (const auto& [index, row] : DataManager::Get<EffectTable>().GetDataDic())
    {
        BaseEffect* effect = Effects().SpawnEffect(index, {0.0f, 0.0f, 0.0f});
        EXPECT_NE(effect, nullptr) << index << " " << row.ResourcePath;
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
