/*
 * Plays named animations on numbered tracks of a component and counts the completion events they
 * raise. Time moves either by direct Advance calls or by engine frames, where the component's own
 * scale also applies. Handlers belong to the entry that SetAnimation returns, so replacing or
 * clearing a track leaves them behind.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

class SkeletonAnimationTest : public testing_support::EngineFixture
{
protected:
    SkeletonAnimation& skeleton = Make();

    static SkeletonAnimation& Make()
    {
        auto& s = GameObject::Create("boss").AddComponent<SkeletonAnimation>();
        // The numbers are durations in seconds, and the expected completions below follow from
        // them.
        s.animations = {{"idle", 1.0f}, {"attack", 0.5f}};
        s.skins = {"default", "gold"};
        return s;
    }
};

TEST_F(SkeletonAnimationTest, OnceCompletesOnceLoopCompletesEveryLap)
{
    std::vector<std::string> done;
    skeleton.SetAnimation(0, "attack", false)->Complete += [&](auto& e) { done.push_back(e.animation); };
    skeleton.SetAnimation(1, "idle", true)->Complete += [&](auto& e) { done.push_back(e.animation); };
    skeleton.Advance(0.6f);
    // At 0.6 s the attack of 0.5 s has completed. This step takes the loop from 0.6 s to 2.1 s,
    // past the laps at 1 s and 2 s, so a single call raises two completions.
    skeleton.Advance(1.5f);
    EXPECT_EQ(done, (std::vector<std::string>{"attack", "idle", "idle"}));
    // An unknown name gives null, so the result can be used directly just for names in the list.
    EXPECT_EQ(skeleton.SetAnimation(0, "missing", false), nullptr);
}

TEST_F(SkeletonAnimationTest, ACompletionMayStartTheNextAnimationOnItsTrack)
{
    skeleton.SetAnimation(0, "attack", false)->Complete +=
        [&](auto&) { skeleton.SetAnimation(0, "idle", true); };
    skeleton.Advance(0.5f);
    ASSERT_NE(skeleton.GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton.GetCurrent(0)->animation, "idle");
}

TEST_F(SkeletonAnimationTest, AClearedTrackStartsAgainWithoutItsOldHandlers)
{
    int oldDone = 0, newDone = 0;
    skeleton.SetAnimation(0, "attack", false)->Complete += [&](auto&) { ++oldDone; };
    skeleton.ClearTrack(0);
    EXPECT_EQ(skeleton.GetCurrent(0), nullptr);
    // Advancing while the track is empty must neither raise the old event nor count towards the
    // next entry, which starts at time 0.
    skeleton.Advance(1.0f);
    SkeletonAnimation::TrackEntry* entry = skeleton.SetAnimation(0, "idle", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->time, 0.0f);
    EXPECT_EQ(entry->duration, 1.0f);
    entry->Complete += [&](auto&) { ++newDone; };
    skeleton.Advance(1.0f);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
}

TEST_F(SkeletonAnimationTest, FollowsTheScaledFrameTimeAndItsOwnScale)
{
    int completed = 0;
    skeleton.timeScale = 2.0f;
    skeleton.SetAnimation(0, "idle", false)->Complete += [&](auto&) { ++completed; };
    clock().SetFrameDelta(0.1);
    // Each frame adds 0.1 * 2 = 0.2 s, so four frames reach 0.8 s and the fifth reaches the full
    // second.
    Frames(4);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(SkeletonAnimationTest, UnknownSkinKeepsTheCurrentOne)
{
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_EQ(skeleton.skin(), "gold");
}

} // namespace
} // namespace engine
