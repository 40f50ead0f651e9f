/*
 * Checks how a pooled battle effect lives, sounds, chains, flies and hits, using the game's own
 * effect and sound tables. The first group spawns effects by themselves and reads the results from
 * the effect, the sound manager and the audio backend. The second puts them in a battle world,
 * where a spawned effect is given a flight with SetVelocity and a hit with SetOverlapEvent before
 * frames are run, and the outcome is read from the actor it met. Time moves only when a test runs
 * frames, and the managers are shared singletons, so the order of spawning, setting up and
 * stepping matters.
 */
#include "battle/effects/BaseEffect.h"

#include "BattleWorld.h"
#include "EffectFixture.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/BuffComponent.h"
#include "battle/actors/Character.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/CameraManager.h"
#include "core/TimeManager.h"
#include "data/EffectTable.h"
#include "data/SoundTable.h"
#include "engine/AudioBackend.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kPlain = 11;       // no sound, no chain
constexpr int kChargeFlash = 94; // sound 10030
constexpr int kHeroMissile = 1;  // sound 10015, chains effect 10 for 0.5 s when it ends
constexpr int kSpark = 10;       // a random hit sound
constexpr int kSkullBlast = 13;  // chains effect 11 for 1 s when it shows

class BaseEffectTest : public battle_test::EffectFixture
{
protected:
    // Finds effects by trying the ids 1 to 64, so an effect with a higher id is not seen; the
    // tests that use it spawn only a few.
    std::vector<BaseEffect*> LiveOf(int index)
    {
        std::vector<BaseEffect*> found;
        for (std::uint32_t id = 1; id <= 64; ++id)
            if (BaseEffect* effect = Effects().GetEffect(id); effect && effect->Index() == index)
                found.push_back(effect);
        return found;
    }
    // Clip paths in the order the backend recorded them, so back() is the latest one. The cast is
    // unchecked: the fixture has to run on the null audio backend.
    std::vector<std::string> PlayedClips()
    {
        std::vector<std::string> clips;
        for (const auto& r : static_cast<engine::NullAudioBackend&>(engine().audio()).played())
            clips.push_back(r.clip);
        return clips;
    }
    // Turns a sound's table index into the path the backend records, so expectations follow the
    // table. The index must have a row, since the result of Item is dereferenced.
    static std::string Clip(int index) { return DataManager::Get<SoundTable>().Item(index)->ResourcePath; }
};

TEST_F(BaseEffectTest, TheLifetimeComesFromTheCallerOrTheDefault)
{
    struct Case
    {
        int index;
        float duration;
        float lifetime;
        bool isDefault;
        std::size_t interfaceSounds;
    };
    // A duration of 0 takes the default and sets the flag. The charge flash is the odd one: given
    // 5 s it still lasts 1 s, yet the flag stays off and one interface sound is asked for.
    const Case cases[] = {
        {kPlain, 0.0f, 2.0f, true, 0},        {kChargeFlash, 0.0f, 1.0f, true, 0},
        {kChargeFlash, 5.0f, 1.0f, false, 1}, {kPlain, 3.0f, 3.0f, false, 0},
        {kPlain, 0.25f, 0.25f, false, 0},
    };
    for (const Case& c : cases)
    {
        // No frame runs between the cases, so requests pile up; subtracting the earlier count
        // leaves those of this spawn alone. The effects also stay live, so no case gets a pooled
        // object with an old flag.
        const std::size_t before = SoundManager::Instance().PendingSFXCount(SoundManager::eSFXType::UI);
        BaseEffect* effect = Effects().SpawnEffect(c.index, {0.0f, 0.0f, 0.0f}, c.duration);
        EXPECT_FLOAT_EQ(effect->TargetDurationTime(), c.lifetime) << c.index << " " << c.duration;
        EXPECT_EQ(effect->UseDefaultDurationTime(), c.isDefault) << c.index << " " << c.duration;
        EXPECT_EQ(SoundManager::Instance().PendingSFXCount(SoundManager::eSFXType::UI) - before,
                  c.interfaceSounds)
            << c.index << " " << c.duration;
    }
}

TEST_F(BaseEffectTest, TheChargeFlashWithALifetimeAddsItsSound)
{
    Effects().SpawnEffect(kChargeFlash, {0.0f, 0.0f, 0.0f}, 5.0f);
    // A spawn only asks for its sounds; this frame hands them to the backend, the table's own
    // sound first and the added one second.
    Frames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(10030), Clip(20039)}));
}

TEST_F(BaseEffectTest, ANegativeDurationNeverTimesOutAndKeepsTheDefaultFlag)
{
    BaseEffect* effect = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, -1.0f);
    // The target reads 0 here but does not mean "end now": with a negative duration the elapsed
    // time is not counted either, so it is still 0 after ten seconds.
    EXPECT_FLOAT_EQ(effect->TargetDurationTime(), 0.0f);
    EXPECT_FALSE(effect->UseDefaultDurationTime()); // a new object starts without it
    Seconds(10.0);
    EXPECT_TRUE(effect->IsActive());
    EXPECT_FLOAT_EQ(effect->ElapsedTime(), 0.0f);
    // Nothing else would end this effect. Disabling it also returns it to the pool, which is what
    // lets the next spawn get the same object.
    effect->Disable(true);
    EXPECT_EQ(Effects().LiveCount(), 0u);

    // A reused object keeps the flag of its previous spawn.
    BaseEffect* again = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(again, effect);
    again->Disable(true);
    // The spawn before this one used the default and set the flag; a negative duration leaves the
    // flag untouched, so it is still set when read through the old pointer.
    Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, -1.0f);
    EXPECT_TRUE(effect->UseDefaultDurationTime());
}

TEST_F(BaseEffectTest, TheLifetimeCountsGameTime)
{
    BaseEffect* effect = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, 1.0f);
    TimeManager::Instance().IsActiveTimeFlow = false;
    Seconds(2.0);
    EXPECT_TRUE(effect->IsActive());
    TimeManager::Instance().IsActiveTimeFlow = true;
    TimeManager::Instance().SetElastedTimeScale(0.5f);
    // At half speed 1.9 s count as 0.95 s, just short of the 1 s lifetime; the next 0.2 s add 0.1
    // s and pass it. The two stopped seconds before count for nothing.
    Seconds(1.9);
    EXPECT_TRUE(effect->IsActive());
    Seconds(0.2);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(BaseEffectTest, AnEndingEffectSpawnsItsChainWhereItWas)
{
    BaseEffect* missile = Effects().SpawnEffect(kHeroMissile, {3.0f, 1.0f, 0.0f}, 0.5f);
    // Moved away from its spawn point so that the spark's position shows which of the two the
    // chain uses.
    missile->transform().SetPosition({4.0f, 1.5f, 0.0f});
    // Just past the 0.5 s lifetime: the missile is over, while the spark, which has 0.5 s of its
    // own, is still live to be found.
    Seconds(0.55);
    EXPECT_FALSE(missile->IsActive());
    const std::vector<BaseEffect*> sparks = LiveOf(kSpark);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->Position(), engine::Vector2(4.0f, 1.5f));
    EXPECT_FLOAT_EQ(sparks[0]->TargetDurationTime(), 0.5f);
}

TEST_F(BaseEffectTest, AShownEffectSpawnsItsEnableChainAtOnce)
{
    Effects().SpawnEffect(kSkullBlast, {2.0f, 0.0f, 0.0f});
    // No frame has run since the spawn, so the chained effect must come from within SpawnEffect
    // itself. The blast took id 1, which leaves 2 for the puff.
    const std::vector<BaseEffect*> puffs = LiveOf(kPlain);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_FLOAT_EQ(puffs[0]->TargetDurationTime(), 1.0f);
    EXPECT_EQ(puffs[0]->WorldID(), 2u);
}

TEST_F(BaseEffectTest, AShownEffectAsksForItsSoundAndTheHitSoundIsPickedAtRandom)
{
    Effects().SpawnEffect(kHeroMissile, {0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{Clip(10015)});
    for (int i = 0; i < 20; ++i)
    {
        Effects().SpawnEffect(kSpark, {0.0f, 0.0f, 0.0f});
        Frames(1);
        const std::string clip = PlayedClips().back();
        bool isHitSound = false;
        // The pick cannot be known beforehand, so any clip of the range passes; both ends of the
        // range belong to it.
        for (int sound = SoundTable::FirstRandomHitSound; sound <= SoundTable::LastRandomHitSound; ++sound)
            isHitSound = isHitSound || clip == Clip(sound);
        EXPECT_TRUE(isHitSound) << clip;
    }
}

TEST_F(BaseEffectTest, DisablingRaisesTheHitAndDisableEventsOnceAndClearsThem)
{
    BaseEffect* effect = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, -1.0f);
    int hits = 0;
    int disables = 0;
    // A call with any other effect adds 100 instead of 1, so a wrong argument shows up in the
    // count as well as a repeated call.
    effect->HitEvent.Add([&](BaseEffect& hit, double) { hits += &hit == effect ? 1 : 100; });
    effect->DisableEvent.Add([&] { ++disables; });
    effect->SetPostEffect(eMissilePostEffectType::Poison, 0.5f).AddIgnoreCollision(7);
    effect->Disable(true);
    // The effect is already inactive, so this second call must raise nothing.
    effect->Disable(true);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(effect->PostEffectType(), eMissilePostEffectType::None);
    EXPECT_EQ(effect->DisableEvent.Count(), 0u);

    // Handlers of a previous life never run for the next one.
    effect->HitEvent.Add([&](BaseEffect&, double) { hits += 10; });
    // If the handler added while the effect lay in the pool survived the respawn, the next Disable
    // would bring the count to 11; if the first handler had, to 2.
    BaseEffect* again = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(again, effect);
    again->Disable(true);
    EXPECT_EQ(hits, 1);
}

TEST_F(BaseEffectTest, ATrailIsClearedWhenItsEffectIsDisabled)
{
    BaseEffect* missile = Effects().SpawnEffect(kHeroMissile, {0.0f, 0.0f, 0.0f});
    auto* trail = missile->gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    missile->Disable(true);
    // Counts the clears since the trail was made, so spawning must not add one of its own.
    EXPECT_EQ(trail->clearCount(), 1);
}

TEST_F(BaseEffectTest, ScreenShakesFollowTheVibrationPreference)
{
    BaseCamera* camera = CameraManager::Instance().GetCamera(eCameraType::MainCamera);
    // The refused shake comes first: once a shake runs, IsShaking would be true whatever the
    // preference did to a later request.
    RuntimePreference::Preference().Vibration = false;
    BaseEffect::OnScreenShake(0.5f, 0.3f);
    EXPECT_FALSE(camera->IsShaking());
    RuntimePreference::Preference().Vibration = true;
    BaseEffect::OnScreenShake(0.5f, 0.3f);
    EXPECT_TRUE(camera->IsShaking());
}

} // namespace

namespace
{

constexpr int kDummy = 40001; // an enemy that never moves
constexpr int kSlime = 1001;  // an enemy that dies
constexpr int kRaven = 501;   // a partner missile: chains effect 12 for 0.3 s when it hits
constexpr int kFeather = 12;
constexpr int kPip = 5; // a hero missile on a parabola (a -4, c 1)

class BaseEffectHitTest : public battle_test::BattleWorld
{
protected:
    // One fixed step per frame.
    BaseEffectHitTest() { clock().SetFrameDelta(0.02); }

    EffectManager& Effects() { return EffectManager::Instance(); }
    BaseEffect& Spawn(int index, engine::Vector3 position, float duration = 0.0f)
    {
        BaseEffect* effect = Effects().SpawnEffect(index, position, duration);
        EXPECT_NE(effect, nullptr);
        return *effect;
    }
    // The status scaler is set before Restart, and the HP is checked after both. More than 100 HP
    // keeps the single hits used below, of 40 at most, from killing the dummy.
    Actor& Dummy(float x)
    {
        Actor* dummy = Await(Manager().SpawnMonster<Actor>(kDummy, {x, 0.0f, 0.0f}));
        EXPECT_NE(dummy, nullptr) << (problems.empty() ? std::string() : problems.back());
        dummy->StatComponent().MonsterStatusScaler = Scaler(1.0);
        dummy->Restart();
        EXPECT_GT(dummy->CurrentHP(), 100.0);
        return *dummy;
    }
    // Frames until the effect has ended (at most `limit`); the frames it took.
    int RunUntilDisabled(BaseEffect& effect, int limit = 100)
    {
        // An effect that has already ended gives 0. One still active at the cap gives `limit`, so
        // a caller that must tell the two apart checks IsActive too.
        int frames = 0;
        while (effect.IsActive() && frames < limit)
        {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    std::vector<BaseEffect*> LiveOf(int index)
    {
        std::vector<BaseEffect*> found;
        for (std::uint32_t id = 1; id <= 4096; ++id)
            if (BaseEffect* effect = Effects().GetEffect(id); effect && effect->Index() == index)
                found.push_back(effect);
        return found;
    }
};

TEST_F(BaseEffectHitTest, AFlightWithTheDefaultLifetimeLastsItsDistanceOverItsSpeed)
{
    BaseEffect& missile = Spawn(kHeroMissile, {0.0f, 0.0f, 0.0f}); // 20 units per second
    missile.SetVelocity(nullptr, 10.0f, 0.0f);
    // 10 units at 20 units per second take 0.5 s, or 25 steps. Ten steps cover 4 units, which
    // leaves about 15 for the count at the end; one step either way allows for rounding.
    EXPECT_FLOAT_EQ(missile.TargetDurationTime(), 0.5f);
    Frames(10);
    EXPECT_NEAR(missile.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(missile.Position().y, 0.0f, 1e-5f);
    // Measured when the flight was set: moving the missile later does not change its lifetime.
    missile.transform().SetPosition({9.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(missile.TargetDurationTime(), 0.5f);
    EXPECT_NEAR(RunUntilDisabled(missile), 15, 1);
}

TEST_F(BaseEffectHitTest, AParabolaRisesOverTheLineAndStaysAtTheAimPointPastIt)
{
    BaseEffect& missile = Spawn(kPip, {0.0f, 0.0f, 0.0f}, -1.0f);
    // After 10 steps t is 0.4, so x is 4 and the height is -4 x (0.4 - 0.5)² + 1 = 0.96.
    missile.SetVelocity(nullptr, 10.0f, 0.0f); // t grows by 0.04 per step
    Frames(10);
    EXPECT_NEAR(missile.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(missile.Position().y, -4.0f * 0.01f + 1.0f, 1e-3f);
    // Only x stops at the aim point. The height goes on following the curve: (1.2 - 0.5)² is 0.49,
    // which gives -0.96. The negative duration keeps the missile alive past t = 1.
    Frames(20); // t = 1.2
    EXPECT_NEAR(missile.Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(missile.Position().y, -4.0f * 0.49f + 1.0f, 1e-3f);
}

TEST_F(BaseEffectHitTest, AMissileTurnsTowardsItsAimPoint)
{
    BaseEffect& missile = Spawn(kHeroMissile, {0.0f, 0.0f, 0.0f}, -1.0f);
    missile.SetVelocity(nullptr, 0.0f, 10.0f);
    Frames(2);
    // An aim point straight above gives 90 degrees, so an unturned missile points along +x.
    EXPECT_NEAR(missile.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(BaseEffectHitTest, AFlightOfNoLengthEndsAtOnce)
{
    BaseEffect& missile = Spawn(kHeroMissile, {3.0f, 0.0f, 0.0f});
    // No distance means a default lifetime of 0, which ends the effect; a negative duration also
    // reads as 0 but never times out.
    missile.SetVelocity(nullptr, 3.0f, 0.0f);
    EXPECT_LE(RunUntilDisabled(missile), 2);
}

TEST_F(BaseEffectHitTest, AHitterQueuesItsHitChainsAndGoesBackToItsPool)
{
    Actor& dummy = Dummy(6.0f);
    const double hp = dummy.CurrentHP();
    BaseEffect& raven = Spawn(kRaven, {0.0f, 0.6f, 0.0f});
    int chained = 0;
    raven.SetVelocity(dummy).SetOverlapEvent(77, 25.0, true, eCharacterType::Enemy);
    raven.OverlapChainEvent.Add([&] { ++chained; });
    EXPECT_EQ(raven.Target(), &dummy);
    RunUntilDisabled(raven);
    EXPECT_FALSE(raven.IsActive());
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(Effects().PooledCount(kRaven), 1u);
    // The feather lasts only 0.3 s, or 15 steps, so it is looked for as soon as the raven has
    // ended. It appears where the bodies touched, hence the wide tolerance around x = 6.
    const std::vector<BaseEffect*> feathers = LiveOf(kFeather);
    ASSERT_EQ(feathers.size(), 1u);
    EXPECT_NEAR(feathers[0]->Position().x, 6.0f, 0.8f);
    // Gives the hit queued on the raven's last frame time to reach the dummy before its HP is
    // compared.
    Frames(1);
    EXPECT_DOUBLE_EQ(hp - dummy.CurrentHP(), 25.0);
}

TEST_F(BaseEffectHitTest, WhatAHitterTouchesDecidesWhetherItHits)
{
    struct Case
    {
        const char* name;
        eCharacterType targetType;
        bool aimedAtTheFarOne;
        bool ignoreTheNearOne;
        bool nearHit;
        bool farHit;
    };
    const Case cases[] = {
        {"first of its kind", eCharacterType::Enemy, false, false, true, false},
        {"with a target it passes through the others", eCharacterType::Enemy, true, false, false, true},
        {"an ignored actor is passed", eCharacterType::Enemy, false, true, false, true},
        {"another kind keeps it flying", eCharacterType::Partner, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        Actor& nearOne = Dummy(3.0f);
        Actor& farOne = Dummy(6.0f);
        const double nearHP = nearOne.CurrentHP();
        const double farHP = farOne.CurrentHP();
        // Without a timeout only a hit can end the raven, so IsActive tells whether it hit
        // anything.
        BaseEffect& raven = Spawn(kRaven, {0.0f, 0.6f, 0.0f}, -1.0f);
        if (c.aimedAtTheFarOne)
            raven.SetVelocity(farOne);
        else
            raven.SetVelocity(nullptr, 9.0f, 0.6f);
        // Both dummies are enemies, so aiming at partners must let the raven pass them. The
        // untargeted flights end at x = 9, beyond the far dummy, so that both dummies lie on the
        // path.
        raven.SetOverlapEvent(0, 10.0, false, c.targetType);
        if (c.ignoreTheNearOne)
            raven.AddIgnoreCollision(nearOne.WorldID());
        Frames(40);
        EXPECT_EQ(nearOne.CurrentHP() < nearHP, c.nearHit) << c.name;
        EXPECT_EQ(farOne.CurrentHP() < farHP, c.farHit) << c.name;
        EXPECT_EQ(raven.IsActive(), !c.nearHit && !c.farHit) << c.name;
        // A raven that hit nothing would fly on into the next case, and the dummies would stand in
        // its way, so all three are removed and a frame is run.
        raven.Disable(true);
        nearOne.Clean(0.0f);
        farOne.Clean(0.0f);
        Frames(1);
    }
}

TEST_F(BaseEffectHitTest, AShotAtAnActorFliesToItsBodyAnchor)
{
    Monster* slime = SpawnEnemy(kSlime, {8.0f, 0.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    const AttachmentElement* body = slime->Attachment().GetAttachmentElement(eAttachmentTarget::Body);
    ASSERT_NE(body, nullptr);
    // Read before the shot with no frame in between, so the anchor is still where the missile's
    // lifetime was measured to.
    const engine::Vector3 aim = body->transform().position();
    ASSERT_NE(aim.y, slime->transform().position().y) << "the anchor must stand apart from the feet";
    BaseEffect& missile = Spawn(kHeroMissile, {0.0f, 0.6f, 0.0f});
    missile.SetVelocity(*slime);
    // The default lifetime is the flight to the aim point.
    const float distance = engine::Vector2::Distance({0.0f, 0.6f}, {aim.x, aim.y});
    EXPECT_NEAR(missile.TargetDurationTime() * missile.Speed, distance, 1e-4f);
    EXPECT_EQ(missile.Target(), slime);
}

TEST_F(BaseEffectHitTest, AHomingEffectWhoseTargetDiesEndsWithItsChain)
{
    Monster* slime = SpawnEnemy(kSlime, {8.0f, 0.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    BaseEffect& missile = Spawn(kHeroMissile, {0.0f, 0.6f, 0.0f}, -1.0f); // chains effect 10 when it ends
    missile.SetVelocity(*slime);
    // Three steps cover about 1.2 of the 8 units, so the missile is still on its way and it is the
    // death, not a hit, that ends it.
    Frames(3);
    slime->SetHP(0.0);
    slime->Death();
    Frames(2);
    EXPECT_FALSE(missile.IsActive());
    EXPECT_EQ(LiveOf(kSpark).size(), 1u);
}

TEST_F(BaseEffectHitTest, AStunLandsOnAboutOneHitInTen)
{
    Actor& dummy = Dummy(0.0f);
    int stunned = 0;
    constexpr int kHits = 300;
    for (int i = 0; i < kHits; ++i)
    {
        // Spawned on top of the dummy, so the hit comes within two frames without a flight. Its
        // damage is 0, so the dummy outlives all 300 hits.
        BaseEffect& raven = Spawn(kRaven, {0.0f, 0.6f, 0.0f});
        raven.SetOverlapEvent(0, 0.0, false, eCharacterType::Enemy)
            .SetPostEffect(eMissilePostEffectType::Stun, 5.0f);
        Frames(2);
        ASSERT_FALSE(raven.IsActive()) << i;
        if (dummy.MultipleBoolChecker().GetState(eMultipleBoolCheckerType::Stun))
        {
            ++stunned;
            // Ends the stun before the next hit; otherwise one stun would be counted again on the
            // hits that follow.
            dummy.OnFaintFinished();
        }
    }
    // One in ten of 300 is 30; the bounds of 15 and 60 leave wide room for chance.
    EXPECT_GT(stunned, kHits / 20);
    EXPECT_LT(stunned, kHits / 5);
}

TEST_F(BaseEffectHitTest, AKnockBackPushesAwayFromTheCasterAndSlowsToAStop)
{
    Character* hero = SpawnHero(1, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    Actor& dummy = Dummy(5.0f);
    const float start = dummy.transform().position().x;
    BaseEffect& raven = Spawn(kRaven, {start, 0.6f, 0.0f});
    // The hero's id names the caster the push leads away from. The raven starts at the dummy's own
    // x, so its position gives no direction; with the hero at 0 and the dummy near 5, away is +x.
    raven.SetOverlapEvent(hero->WorldID(), 0.0, false, eCharacterType::Enemy)
        .SetPostEffect(eMissilePostEffectType::KnockBack, 2.0f);
    Frames(10);
    const float midway = dummy.transform().position().x;
    EXPECT_GT(midway, start);
    // 50 steps make a full second, well past the 0.4 s the push lasts, so the dummy has come to
    // rest.
    Frames(40);
    // A push of strength 2 slowing by 5 a second covers about 2 units in 0.4 s.
    EXPECT_NEAR(dummy.transform().position().x - start, 2.0f, 0.15f);
    const float settled = dummy.transform().position().x;
    Frames(10);
    EXPECT_FLOAT_EQ(dummy.transform().position().x, settled);
}

TEST_F(BaseEffectHitTest, BuffAfterEffectsAreRegisteredOnTheHitActor)
{
    struct Case
    {
        eMissilePostEffectType type;
        eBuffEffect buff;
        bool stacking;
    };
    const Case cases[] = {
        {eMissilePostEffectType::Poison, eBuffEffect::Damage, false},
        {eMissilePostEffectType::DecreaseAttackSpeed, eBuffEffect::AttackSpeed, false},
        {eMissilePostEffectType::DecreaseAttackDamage, eBuffEffect::AttackDamageRate, true},
    };
    for (const Case& c : cases)
    {
        // A new dummy for each case, so the single buff expected on it can only come from this
        // case's hit.
        Actor& dummy = Dummy(0.0f);
        BaseEffect& raven = Spawn(kRaven, {0.0f, 0.6f, 0.0f});
        raven.SetOverlapEvent(0, 40.0, false, eCharacterType::Enemy).SetPostEffect(c.type, 0.5f);
        Frames(2);
        const auto& buffs = dummy.BuffComponent().Buffs();
        ASSERT_EQ(buffs.size(), 1u) << static_cast<int>(c.type);
        EXPECT_EQ(buffs[0]->BuffEffectType, c.buff);
        EXPECT_EQ(buffs[0]->IsPossibleStatcking, c.stacking);
        if (c.type == eMissilePostEffectType::Poison)
        {
            // 40 damage at a strength of 0.5 gives 20. Poison holds a double and the attack speed
            // a float; std::get throws if the value is of the other type, so the type is checked
            // as well.
            EXPECT_DOUBLE_EQ(std::get<double>(buffs[0]->GetEffectValue()), 20.0); // damage x strength
        }
        if (c.type == eMissilePostEffectType::DecreaseAttackSpeed)
        {
            // The strength is stored negated, so 0.5 becomes a change of -0.5.
            EXPECT_FLOAT_EQ(std::get<float>(buffs[0]->GetEffectValue()), -0.5f);
        }
        dummy.Clean(0.0f);
        Frames(1);
    }
}

} // namespace
