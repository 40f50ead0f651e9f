/*
 * Drives the sound manager through engine frames and compares its queues, sources and volumes with
 * the play requests that the null audio back end recorded. Effect requests wait in a queue per
 * channel until a frame takes them, while music runs from a playlist that turns round as tracks
 * start. Most tests therefore make a request, advance some frames and then read the result. The
 * sound table is loaded once for the suite, and the preferences are reset around each test because
 * the mute flags live outside the manager.
 */
#include "battle/presentation/SoundManager.h"

#include "ShippedTables.h"
#include "core/RuntimePreference.h"
#include "data/SoundTable.h"
#include "engine/AudioBackend.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using eSFXType = SoundManager::eSFXType;
using Attributes = AudioSourceInstance::Attributes;

class SoundManagerTest : public testing_support::EngineFixture
{
protected:
    // The tables are shared by the tests of the suite, and TearDownTestSuite releases them
    // explicitly instead of leaving it to static destruction.
    static void SetUpTestSuite()
    {
        tables = std::make_unique<battle_test::ShippedTables>(battle_test::ShippedTables::Of<SoundTable>());
    }
    static void TearDownTestSuite() { tables.reset(); }

    // Reset on both sides: a mute left by an earlier test cannot change this one, and this one
    // leaves none behind.
    SoundManagerTest() { RuntimePreference::Reset(); }
    ~SoundManagerTest() override { RuntimePreference::Reset(); }

    SoundManager& Sound() { return SoundManager::Instance(); }
    const std::vector<engine::AudioBackend::PlayRequest>& Played()
    {
        // The cast holds as long as the installed back end is a NullAudioBackend. A test that
        // swaps the back end must install the same type, and it starts with a new list of
        // requests.
        return static_cast<engine::NullAudioBackend&>(engine().audio()).played();
    }
    std::vector<std::string> PlayedClips()
    {
        std::vector<std::string> clips;
        for (const auto& request : Played())
            clips.push_back(request.clip);
        return clips;
    }
    // The index needs a row in the sound table, because the result of the lookup is dereferenced
    // at once.
    static std::string Clip(int index) { return DataManager::Get<SoundTable>().Item(index)->ResourcePath; }
    // Long enough for a switch with fades of 1 s each: at 60 frames per second every 0.02 s step
    // of a fade lasts two frames.
    void RunSwitchToEnd() { Frames(240); }

    static inline std::unique_ptr<battle_test::ShippedTables> tables;
};

TEST_F(SoundManagerTest, IndexesFromTwentyThousandQueueOnTheInterfaceChannel)
{
    struct Case
    {
        int index;
        eSFXType channel;
    };
    // 19999 and 20000 stand on the two sides of the border between the channels.
    const Case cases[] = {
        {1, eSFXType::Effect}, {10004, eSFXType::Effect}, {19999, eSFXType::Effect},
        {20000, eSFXType::UI}, {20052, eSFXType::UI},
    };
    for (const Case& c : cases)
    {
        SoundManager& sound = Sound();
        // No frame runs inside the loop, so the queues keep growing from case to case; the check
        // compares with the counts just before the request.
        const std::size_t effect = sound.PendingSFXCount(eSFXType::Effect);
        const std::size_t ui = sound.PendingSFXCount(eSFXType::UI);
        sound.PlaySFXMusic(c.index);
        EXPECT_EQ(sound.PendingSFXCount(eSFXType::Effect), effect + (c.channel == eSFXType::Effect ? 1 : 0))
            << c.index;
        EXPECT_EQ(sound.PendingSFXCount(eSFXType::UI), ui + (c.channel == eSFXType::UI ? 1 : 0)) << c.index;
    }
}

// The two channels drain side by side. Frame 1 starts 10004 and 20001 together, while 10005 and
// 10006 wait behind 10004 for frames 2 and 3.
TEST_F(SoundManagerTest, EachChannelStartsOneSoundPerFrameInRequestOrder)
{
    SoundManager& sound = Sound();
    sound.PlaySFXMusic(10004);
    sound.PlaySFXMusic(20001);
    sound.PlaySFXMusic(10005);
    sound.PlaySFXMusic(10006);

    Frames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(10004), Clip(20001)}));
    Frames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(10004), Clip(20001), Clip(10005)}));
    Frames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(10004), Clip(20001), Clip(10005), Clip(10006)}));
    // Three battle sounds overlapped, so the battle channel needed three sources.
    EXPECT_EQ(sound.CreatedSourceCount(eSFXType::Effect), 3);
    EXPECT_EQ(sound.CreatedSourceCount(eSFXType::UI), 1);
    EXPECT_NE(sound.transform().Find("SFXEffectAudioSource"), nullptr);
    EXPECT_NE(sound.transform().Find("SFXUIAudioSource"), nullptr);
    EXPECT_FLOAT_EQ(Played().front().volume, SoundManager::MaxVolume);
}

// After 90 frames, or 1.5 s, the first clip is over and 10005 takes its source. The two interface
// sounds start one frame apart and overlap, so that channel needs a second source.
TEST_F(SoundManagerTest, ASourceIsReusedOnceItsSoundHasEnded)
{
    SoundManager& sound = Sound();
    sound.PlaySFXMusic(10004);
    Frames(90); // the null back end's clips last one second
    sound.PlaySFXMusic(10005);
    sound.PlaySFXMusic(20001);
    sound.PlaySFXMusic(20002);
    Frames(3);
    EXPECT_EQ(sound.CreatedSourceCount(eSFXType::Effect), 1);
    EXPECT_EQ(sound.CreatedSourceCount(eSFXType::UI), 2);
}

// 19999 has no row but still takes the channel's turn in frame 1, which moves 10004 to frame 2.
TEST_F(SoundManagerTest, AnIndexWithoutARowPlaysNothingButIsUsedUp)
{
    SoundManager& sound = Sound();
    sound.PlaySFXMusic(19999);
    sound.PlaySFXMusic(10004);
    Frames(1);
    EXPECT_TRUE(Played().empty());
    Frames(1);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{Clip(10004)});
}

TEST_F(SoundManagerTest, MutedRequestsAreDroppedAndDoNotPlayAfterUnmuting)
{
    SoundManager& sound = Sound();
    sound.PlaySFXMusic(10004);
    Frames(1);
    // Looked up after a sound has started, since the found child is dereferenced without a check.
    engine::AudioSource& source =
        *sound.transform().Find("SFXEffectAudioSource")->GetComponent<engine::AudioSource>();

    sound.OnSFXmuteClicked();
    EXPECT_TRUE(RuntimePreference::Preference().MuteSFX);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    sound.PlaySFXMusic(10005);
    sound.PlaySFXMusic(20001);
    // The requests are refused when they are made, not skipped later: no frame has run since the
    // mute, and both queues are already empty.
    EXPECT_EQ(sound.PendingSFXCount(eSFXType::Effect) + sound.PendingSFXCount(eSFXType::UI), 0u);

    sound.OnSFXmuteClicked();
    EXPECT_FLOAT_EQ(source.volume(), SoundManager::MaxVolume);
    // Three frames would be enough to start both refused sounds if they were still waiting
    // somewhere.
    Frames(3);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{Clip(10004)});
}

TEST_F(SoundManagerTest, SourcesStartAtTheEffectVolumeOfThePreferences)
{
    // The mutes are set before this test touches the manager, so the silent volumes come from the
    // stored preferences and not from a mute click.
    RuntimePreference::Preference().MuteSFX = true;
    RuntimePreference::Preference().MuteMusic = true;
    SoundManager& sound = Sound();
    EXPECT_FLOAT_EQ(sound.BGMAudioSource().volume(), 0.0f);
    EXPECT_EQ(sound.BGMAudioSource().priority, 127);
    sound.SetSFXMusicAttributesAndPlay(10004, Attributes(eSoundAttributes::None, {}));
    // No frame has run: this call plays at once instead of going through the queue.
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.0f);
}

TEST_F(SoundManagerTest, RequestsWithoutTheFocusAreUsedUpSilently)
{
    SoundManager& sound = Sound();
    Frames(1); // the manager joins the frame
    sound.PlaySFXMusic(10004);
    engine().SendApplicationFocus(false);
    Frames(1);
    // The frame without the focus still takes the request from the queue, so nothing is left to
    // play when the focus returns.
    EXPECT_EQ(sound.PendingSFXCount(eSFXType::Effect), 0u);
    engine().SendApplicationFocus(true);
    Frames(1);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, ThePlaylistLoopsAndTheMusicMuteOnlyChangesTheVolume)
{
    SoundManager& sound = Sound();
    sound.PlayMainMusic(false, {1, 2});
    Frames(1);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{Clip(1)});
    // A track that starts moves to the back of the queue, so {1, 2} becomes {2, 1} once track 1
    // plays.
    EXPECT_EQ(sound.BGMQueue(), (std::vector<int>{2, 1}));

    sound.OnBGMMuteClicked();
    EXPECT_TRUE(RuntimePreference::Preference().MuteMusic);
    EXPECT_FLOAT_EQ(sound.BGMAudioSource().volume(), 0.0f);
    EXPECT_TRUE(sound.BGMAudioSource().isPlaying());
    // 125 frames are about 2.08 s: track 2 starts after one second and track 1 again after two,
    // both while muted.
    Frames(125); // two one-second tracks later the playlist has come round
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(1), Clip(2), Clip(1)}));

    sound.OnBGMMuteClicked();
    EXPECT_FLOAT_EQ(sound.BGMAudioSource().volume(), SoundManager::MaxVolume);
}

TEST_F(SoundManagerTest, AShuffledPlaylistKeepsEveryEntry)
{
    SoundManager& sound = Sound();
    // Equal entries count separately, so a shuffle must not merge them.
    sound.PlayMainMusic(true, {2, 2});
    EXPECT_EQ(sound.BGMQueue(), (std::vector<int>{2, 2}));
    sound.PlayMainMusic(true, {1, 2, 3, 4, 5});
    std::vector<int> shuffled = sound.BGMQueue();
    // The shuffled order is random; sorting leaves just the question whether an entry was lost or
    // added.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Lets a test read a fade step by step. The frame time equals the fade's step of 0.02 s, so the
// volume after frame i is the volume of step i.
class SoundFadeTest : public SoundManagerTest
{
protected:
    // One fade step per frame, and tracks that outlast the test.
    SoundFadeTest()
    {
        clock().SetFrameDelta(0.02);
        engine().SetAudioBackend(std::make_unique<engine::NullAudioBackend>(100.0));
    }

    // The music volume now and after each of `frames` frames.
    std::vector<float> Volumes(int frames)
    {
        // Entry 0 is the volume before any frame, so volumes[i] belongs to the state after i
        // frames and the result has frames + 1 entries.
        std::vector<float> volumes{Sound().BGMAudioSource().volume()};
        for (int i = 0; i < frames; ++i)
        {
            Frames(1);
            volumes.push_back(Sound().BGMAudioSource().volume());
        }
        return volumes;
    }
};

TEST_F(SoundFadeTest, AFadeOutOverOneSecondTakesFiftyOneStepsThenStops)
{
    SoundManager& sound = Sound();
    sound.PlayMainMusic(false, {2});
    Frames(1);
    sound.StopMainMusic(1.0f);
    const std::vector<float> volumes = Volumes(60);
    // The volume falls by 1/51 of the maximum per step: after 17 steps two thirds are left, after
    // 50 steps 1/51. Step 51 ends the fade and gives the source its full volume back.
    for (int i = 0; i <= 50; ++i)
        EXPECT_FLOAT_EQ(volumes[i], SoundManager::MaxVolume * (1.0f - static_cast<float>(i) / 51.0f)) << i;
    EXPECT_FLOAT_EQ(volumes[51], SoundManager::MaxVolume);
    // Music stays on: the stopped track comes round again from the playlist in the same frame.
    EXPECT_TRUE(sound.IsPlayingBGM());
    EXPECT_TRUE(sound.BGMAudioSource().isPlaying());
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{Clip(2), Clip(2)}));
}

TEST_F(SoundFadeTest, AFadeInOverOneSecondTakesFiftyStepsThenReachesFullVolume)
{
    SoundManager& sound = Sound();
    sound.PlayMainMusic(false, 1.0f, {2});
    // The track starts, silent, in the first frame's music step.
    const std::vector<float> volumes = Volumes(60);
    // Entry 0 is left out because it was read before the track started. After the first frame the
    // volume is 1/51 of the maximum, and step 51 reaches the maximum itself.
    for (int i = 1; i <= 50; ++i)
        EXPECT_FLOAT_EQ(volumes[i], static_cast<float>(i) / 51.0f * SoundManager::MaxVolume) << i;
    EXPECT_FLOAT_EQ(volumes[51], SoundManager::MaxVolume);
    EXPECT_FLOAT_EQ(volumes[60], SoundManager::MaxVolume);
}

TEST_F(SoundFadeTest, MutingDuringAFadeKeepsTheMusicSilent)
{
    SoundManager& sound = Sound();
    sound.PlayMainMusic(false, 1.0f, {2});
    // The mute comes at about 10/51 of the volume with some 41 steps to go. The next 60 frames run
    // past the end of the fade, so neither a later step nor its last one may bring the sound back.
    Frames(10);
    sound.OnBGMMuteClicked();
    Frames(60);
    EXPECT_FLOAT_EQ(sound.BGMAudioSource().volume(), 0.0f);
}

TEST_F(SoundManagerTest, ASwitchFadesOutThenPlaysOnlyTheNewTrack)
{
    // With tracks of 100 s no track ends by itself during the test, so a new clip can come only
    // from the switch.
    engine().SetAudioBackend(std::make_unique<engine::NullAudioBackend>(100.0));
    SoundManager& sound = Sound();
    sound.PlayMainMusic(false, {1});
    Frames(1);
    sound.SwitchBGMwithFade(3, 1.0f, 1.0f);
    // Half a second, in the middle of the fade-out.
    Frames(30);
    EXPECT_LT(sound.BGMAudioSource().volume(), SoundManager::MaxVolume);
    // Two fades of 51 steps at two frames per step take 204 frames, which fit into the 240 of this
    // call.
    RunSwitchToEnd();
    EXPECT_EQ(sound.BGMQueue(), std::vector<int>{3});
    EXPECT_EQ(sound.BGMAudioSource().clip, Clip(3));
    EXPECT_TRUE(sound.BGMAudioSource().isPlaying());
    EXPECT_FLOAT_EQ(sound.BGMAudioSource().volume(), SoundManager::MaxVolume);
}

TEST_F(SoundManagerTest, EachContentModeHasItsTrack)
{
    struct Case
    {
        eContentsType type;
        int track;
    };
    const Case cases[] = {
        {eContentsType::Normal, 2},      {eContentsType::BossRush, 4}, {eContentsType::GoldDungeon, 5},
        {eContentsType::TownOffense, 6}, {eContentsType::SBD, 7},      {eContentsType::AbsoluteRing, 2},
    };
    // The manager keeps playing between the cases, so each case after the first switches away from
    // the track of the one before.
    for (const Case& c : cases)
    {
        Sound().PlayMainMusicDependingOnStage(c.type);
        RunSwitchToEnd();
        EXPECT_EQ(Sound().BGMQueue(), std::vector<int>{c.track}) << static_cast<int>(c.type);
    }
}

TEST_F(SoundManagerTest, EachSceneHasItsTrack)
{
    Sound().PlayMainMusicDependiongOnSceneState(eSceneState::Title);
    // Nothing was playing before the title, and its track is in the queue without a frame being
    // run. The later scenes are checked after a whole switch.
    EXPECT_EQ(Sound().BGMQueue(), std::vector<int>{1});
    Sound().PlayMainMusicDependiongOnSceneState(eSceneState::Opening);
    RunSwitchToEnd();
    EXPECT_EQ(Sound().BGMQueue(), std::vector<int>{3});
    Sound().PlayMainMusicDependiongOnSceneState(eSceneState::Game);
    RunSwitchToEnd();
    EXPECT_EQ(Sound().BGMQueue(), std::vector<int>{2});
}

TEST_F(SoundManagerTest, AMusicTrackWithoutARowIsDroppedFromThePlaylist)
{
    SoundManager& sound = Sound();
    // Track 8 has no row. It leaves the queue for good instead of going to the back, and track 2
    // follows within the two frames.
    sound.PlayMainMusic(false, {8, 2});
    Frames(2);
    EXPECT_EQ(sound.BGMQueue(), std::vector<int>{2});
    EXPECT_EQ(sound.BGMAudioSource().clip, Clip(2));
}

TEST_F(SoundManagerTest, StoppingTheMusicStopsThePlaylist)
{
    SoundManager& sound = Sound();
    sound.PlayMainMusic(false, {1});
    Frames(1);
    // Called without a fade time, the stop also ends the playlist, whereas the faded stop in
    // SoundFadeTest lets the track come round again. The 120 frames are twice a track's length, so
    // a running playlist would have asked for a second play.
    sound.StopMainMusic();
    Frames(120);
    EXPECT_FALSE(sound.BGMAudioSource().isPlaying());
    EXPECT_EQ(PlayedClips().size(), 1u);
}

TEST_F(SoundManagerTest, AnAttributedOneShotPutsTheSourceBackAsItWas)
{
    SoundManager& sound = Sound();
    // 19999 has no row and plays nothing, yet the source must come back with its normal pitch and
    // unmuted in that case too.
    for (int index : {10004, 19999})
    {
        sound.SetSFXMusicAttributesAndPlay(
            index, Attributes(eSoundAttributes::Pitch | eSoundAttributes::Mute, {1.5f, true}));
        engine::AudioSource& source =
            *sound.transform().Find("SFXEffectAudioSource")->GetComponent<engine::AudioSource>();
        EXPECT_FLOAT_EQ(source.pitch, 1.0f) << index;
        EXPECT_FALSE(source.mute()) << index;
    }
    // The recorded request keeps the values of the moment of playing, pitch 1.5 and volume 0 for
    // the mute, although the source has been put back since.
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FLOAT_EQ(Played()[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.0f);
    EXPECT_EQ(sound.CreatedSourceCount(eSFXType::Effect), 1);
}

} // namespace
