/*
 * Plays generated clips through the SDL audio backend and checks which voices are running after
 * each step. Effects may overlap, while a clip under the music folder replaces the music before
 * it. Play returns a voice number for the later calls, or 0 when nothing was started.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include "engine/Resources.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{

// A second of silence as 16-bit mono WAV (the mixer reads a clip by its content, not its name).
std::string Wav()
{
    const std::uint32_t rate = 22050, samples = rate, bytes = samples * 2;
    std::string w;
    // The bytes are copied in the machine's own order, which matches WAV only on a little-endian
    // machine.
    auto u32 = [&](std::uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    w += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus 44100
    // bytes of samples.
    u32(36 + bytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(bytes);
    w.append(bytes, '\0');
    return w;
}

TEST(SdlAudioBackendTest, EffectsTakeChannelsMusicStreamsAndAMissingClipPlaysNothing)
{
    // SDL reads this when audio is opened, so it must be set before Open; the dummy driver needs
    // no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::TempDir assets;
    assets.Write("Sound/SFX/Beep.ogg", Wav());
    assets.Write("Sound/BGM/Loop.ogg", Wav());
    Resources::SetRoot(assets.Path());
    std::string error;
    auto audio = SdlAudioBackend::Open({"Sound/BGM/"}, error);
    ASSERT_TRUE(audio) << error;

    const auto a = audio->Play({"Sound/SFX/Beep", 1.0f, 1.0f, false});
    const auto b = audio->Play({"Sound/SFX/Beep", 0.5f, 1.0f, true});
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_TRUE(audio->IsPlaying(a));
    audio->Stop(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b)) << "stopping one voice leaves the others";

    const auto music = audio->Play({"Sound/BGM/Loop", 1.0f, 1.0f, true});
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->SetVolume(music, 0.2f);
    const auto next = audio->Play({"Sound/BGM/Loop", 1.0f, 1.0f, false});
    EXPECT_FALSE(audio->IsPlaying(music)) << "one piece of music at a time";
    EXPECT_TRUE(audio->IsPlaying(next));

    EXPECT_EQ(audio->Play({"Sound/SFX/Missing", 1.0f, 1.0f, false}), 0u);
    EXPECT_EQ(audio->Play({"../outside", 1.0f, 1.0f, false}), 0u);
}

} // namespace
} // namespace engine
