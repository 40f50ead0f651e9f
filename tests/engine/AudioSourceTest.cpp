/*
 * Plays sounds on a backend that makes every clip 0.5 s long, and checks when a source stops and
 * at what volume it started.
 */
#include "engine/AudioSource.h"

#include "engine/AudioBackend.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

class AudioSourceTest : public testing_support::EngineFixture
{
protected:
    AudioSourceTest() { engine().SetAudioBackend(std::make_unique<NullAudioBackend>(0.5)); }
    // The cast holds because the constructor installed this backend type.
    NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(engine().audio()); }
};

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsOrStopsLoopingOnDisable)
{
    auto& once = GameObject::Create("sfx").AddComponent<AudioSource>();
    once.clip = "Sound/Hit";
    once.SetVolume(0.5f);
    once.Play();
    EXPECT_TRUE(once.isPlaying());
    Frames(40); // 0.67 s
    EXPECT_FALSE(once.isPlaying());

    auto& music = GameObject::Create("bgm").AddComponent<AudioSource>();
    music.clip = "Sound/Music1";
    music.loop = true;
    music.SetMute(true);
    music.Play();
    // This is 2 s, four times the clip's length, so only looping can keep it playing.
    Frames(120);
    EXPECT_TRUE(music.isPlaying());
    music.gameObject().SetActive(false);
    EXPECT_FALSE(music.isPlaying());

    // The log also keeps plays that have ended, in the order they started.
    ASSERT_EQ(backend().played().size(), 2u);
    EXPECT_FLOAT_EQ(backend().played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(backend().played()[1].volume, 0.0f) << "a muted source plays silently";
}

} // namespace
} // namespace engine
