/*
 * Checks how a set of flags and a list of values become settings on an engine audio source, and
 * how playback is passed on to it. Init ties the instance to a source and records that source's
 * settings as the defaults, so it has to come before anything else has an effect. The tests then
 * apply attributes and read the result from the source itself.
 */
#include "battle/presentation/AudioSourceInstance.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

using Attributes = AudioSourceInstance::Attributes;

class AudioSourceInstanceTest : public testing_support::EngineFixture
{
protected:
    AudioSourceInstanceTest()
        : object(engine::GameObject::Create("SFXEffectAudioSource")),
          source(object.AddComponent<engine::AudioSource>()),
          instance(object.AddComponent<AudioSourceInstance>())
    {
        // Set before Init, so that 200 becomes the recorded default that the tests later look for.
        source.priority = 200;
        instance.Init(source);
    }

    engine::GameObject& object;
    engine::AudioSource& source;
    AudioSourceInstance& instance;
};

TEST_F(AudioSourceInstanceTest, FlagsTakeTheValuesInTheirFixedOrder)
{
    struct Case
    {
        const char* name;
        eSoundAttributes flags;
        // Values are matched to flags by position, not by name, and each may hold an integer, a
        // float or a bool.
        std::vector<AudioSourceInstance::AttributeValue> values;
        int priority;
        float pitch;
        bool mute;
        bool bypass;
        float pan;
    };
    // The order of the values is fixed by the flags, not by how they are combined: in the second
    // row pan is written first, yet 0.5 goes to pitch and -1 to pan. A value without a flag is
    // ignored, a bit that matches no flag takes no value, and a flag left without a value keeps
    // its setting, so mute stays off in the last row.
    const Case cases[] = {
        {"none", eSoundAttributes::None, {1.0f}, 200, 1.0f, false, false, 0.0f},
        {"pan and pitch",
         eSoundAttributes::StereoPan | eSoundAttributes::Pitch,
         {0.5f, -1.0f},
         200,
         0.5f,
         false,
         false,
         -1.0f},
        {"all",
         eSoundAttributes::All,
         {std::int32_t{10}, 2.0f, true, true, 0.25f},
         10,
         2.0f,
         true,
         true,
         0.25f},
        {"unknown bits",
         static_cast<eSoundAttributes>(32 | 1),
         {std::int32_t{5}},
         5,
         1.0f,
         false,
         false,
         0.0f},
        {"too few values",
         eSoundAttributes::Priority | eSoundAttributes::Mute,
         {std::int32_t{3}},
         3,
         1.0f,
         false,
         false,
         0.0f},
    };
    for (const Case& c : cases)
    {
        // Going back to the defaults first keeps one row from reaching the next, such as the
        // muting that the "all" row leaves on.
        instance.SetAttributes(*instance.DefaultAttributes());
        instance.SetAttributes(Attributes(c.flags, c.values));
        EXPECT_EQ(source.priority, c.priority) << c.name;
        EXPECT_FLOAT_EQ(source.pitch, c.pitch) << c.name;
        EXPECT_EQ(source.mute(), c.mute) << c.name;
        EXPECT_EQ(source.bypassEffects, c.bypass) << c.name;
        EXPECT_FLOAT_EQ(source.panStereo, c.pan) << c.name;
    }
}

TEST_F(AudioSourceInstanceTest, TheDefaultsAreTheSettingsAtInit)
{
    // Moves all five settings off their defaults, so that each of them has to be restored.
    instance.SetAttributes(Attributes(eSoundAttributes::All, {std::int32_t{1}, 3.0f, true, true, 1.0f}));
    instance.SetAttributes(*instance.DefaultAttributes());
    EXPECT_EQ(source.priority, 200);
    EXPECT_FLOAT_EQ(source.pitch, 1.0f);
    EXPECT_FALSE(source.mute());
    EXPECT_FALSE(source.bypassEffects);
    EXPECT_FLOAT_EQ(source.panStereo, 0.0f);
}

TEST_F(AudioSourceInstanceTest, ContainsFlagTakesTheFlagOut)
{
    eSoundAttributes flags = eSoundAttributes::Pitch | eSoundAttributes::Mute;
    // The flags are passed by reference and a found bit is cleared, so asking twice gives true and
    // then false. Callers that still need the full set must keep a copy.
    EXPECT_TRUE(AudioSourceInstance::ContainsFlag(flags, eSoundAttributes::Pitch));
    EXPECT_EQ(flags, eSoundAttributes::Mute);
    EXPECT_FALSE(AudioSourceInstance::ContainsFlag(flags, eSoundAttributes::Pitch));
    // None is not reported as contained, even though Mute is still set.
    EXPECT_FALSE(AudioSourceInstance::ContainsFlag(flags, eSoundAttributes::None));
}

TEST_F(AudioSourceInstanceTest, PlayReplacesTheClipAndWithoutASourceNothingHappens)
{
    instance.Play("Sound/SFX/Reward_Claim");
    EXPECT_EQ(source.clip, "Sound/SFX/Reward_Claim");
    EXPECT_TRUE(instance.IsPlaying());
    instance.Pause();
    EXPECT_FALSE(instance.IsPlaying());

    // This instance never gets an Init, so it has no source and no defaults. Play and
    // SetAttributes must then return without effect.
    AudioSourceInstance& bare = engine::GameObject::Create("Bare").AddComponent<AudioSourceInstance>();
    bare.Play("Sound/SFX/Reward_Claim");
    bare.SetAttributes(Attributes(eSoundAttributes::Pitch, {2.0f}));
    EXPECT_FALSE(bare.IsPlaying());
    EXPECT_FALSE(bare.DefaultAttributes().has_value());
}

} // namespace
