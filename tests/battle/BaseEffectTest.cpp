#include "battle/effects/BaseEffect.h"

#include "EffectFixture.h"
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
    std::vector<BaseEffect*> LiveOf(int index)
    {
        std::vector<BaseEffect*> found;
        for (std::uint32_t id = 1; id <= 64; ++id)
            if (BaseEffect* effect = Effects().GetEffect(id); effect && effect->Index() == index)
                found.push_back(effect);
        return found;
    }
    std::vector<std::string> PlayedClips()
    {
        std::vector<std::string> clips;
        for (const auto& r : static_cast<engine::NullAudioBackend&>(engine().audio()).played())
            clips.push_back(r.clip);
        return clips;
    }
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
    const Case cases[] = {
        {kPlain, 0.0f, 2.0f, true, 0},        {kChargeFlash, 0.0f, 1.0f, true, 0},
        {kChargeFlash, 5.0f, 1.0f, false, 1}, {kPlain, 3.0f, 3.0f, false, 0},
        {kPlain, 0.25f, 0.25f, false, 0},
    };
    for (const Case& c : cases)
    {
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
    Frames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(10030), Clip(20039)}));
}

TEST_F(BaseEffectTest, ANegativeDurationNeverTimesOutAndKeepsTheDefaultFlag)
{
    BaseEffect* effect = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f}, -1.0f);
    EXPECT_FLOAT_EQ(effect->TargetDurationTime(), 0.0f);
    EXPECT_FALSE(effect->UseDefaultDurationTime()); // a new object starts without it
    Seconds(10.0);
    EXPECT_TRUE(effect->IsActive());
    EXPECT_FLOAT_EQ(effect->ElapsedTime(), 0.0f);
    effect->Disable(true);
    EXPECT_EQ(Effects().LiveCount(), 0u);

    // A reused object keeps the flag of its previous spawn.
    BaseEffect* again = Effects().SpawnEffect(kPlain, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(again, effect);
    again->Disable(true);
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
    Seconds(1.9);
    EXPECT_TRUE(effect->IsActive());
    Seconds(0.2);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(BaseEffectTest, AnEndingEffectSpawnsItsChainWhereItWas)
{
    BaseEffect* missile = Effects().SpawnEffect(kHeroMissile, {3.0f, 1.0f, 0.0f}, 0.5f);
    missile->transform().SetPosition({4.0f, 1.5f, 0.0f});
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
    effect->HitEvent.Add([&](BaseEffect& hit, double) { hits += &hit == effect ? 1 : 100; });
    effect->DisableEvent.Add([&] { ++disables; });
    effect->SetPostEffect(eMissilePostEffectType::Poison, 0.5f).AddIgnoreCollision(7);
    effect->Disable(true);
    effect->Disable(true);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(effect->PostEffectType(), eMissilePostEffectType::None);
    EXPECT_EQ(effect->DisableEvent.Count(), 0u);

    // Handlers of a previous life never run for the next one.
    effect->HitEvent.Add([&](BaseEffect&, double) { hits += 10; });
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
    EXPECT_EQ(trail->clearCount(), 1);
}

TEST_F(BaseEffectTest, ScreenShakesFollowTheVibrationPreference)
{
    BaseCamera* camera = CameraManager::Instance().GetCamera(eCameraType::MainCamera);
    RuntimePreference::Preference().Vibration = false;
    BaseEffect::OnScreenShake(0.5f, 0.3f);
    EXPECT_FALSE(camera->IsShaking());
    RuntimePreference::Preference().Vibration = true;
    BaseEffect::OnScreenShake(0.5f, 0.3f);
    EXPECT_TRUE(camera->IsShaking());
}

} // namespace
