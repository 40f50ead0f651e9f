/*
 * Drives OpeningManager through its script rows and the timeline sequences between them, with a
 * recording timeline in place of a real one. Each NextOpeningProcess call runs the next row, which
 * either starts a sequence or ends the opening. Ending it means one scene change and game time
 * flowing again.
 */
#include "flow/OpeningManager.h"

#include "GuideWorld.h"
#include "engine/GameObject.h"
#include "flow/OpeningTimelineLink.h"

namespace
{

using flow_test::GuideWorld;

class RecordingTimeline final : public OpeningTimelineLink
{
public:
    void Play(int entry) override { played.push_back(entry); }
    std::vector<int> played;
};

class OpeningManagerTest : public GuideWorld
{
protected:
    OpeningManagerTest()
        : opening(engine::GameObject::Create("OpeningManager").AddComponent<OpeningManager>())
    {
        ScriptRunner::SetOverlay(nullptr); // the lines pass at once
        // Done in the constructor body because timeline and sceneChanges are declared after
        // opening and do not exist yet in the initializer list.
        opening.Initialize([this] { ++sceneChanges; }, &timeline);
    }

    OpeningManager& opening;
    RecordingTimeline timeline;
    int sceneChanges = 0;
};

TEST_F(OpeningManagerTest, RowsAndSequencesAlternateUntilKeyZero)
{
    opening.NextOpeningProcess();
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow) << "the script holds the game";
    Frames(40); // row 1 waits half a second
    EXPECT_EQ(timeline.played, (std::vector<int>{0}));
    EXPECT_EQ(opening.OpeningIndex(), 2);
    opening.NextOpeningProcess(); // the first sequence has played
    Frames(40);
    EXPECT_EQ(timeline.played, (std::vector<int>{0, 1}));
    EXPECT_EQ(sceneChanges, 0);
    opening.NextOpeningProcess();
    Frames(40);
    EXPECT_EQ(timeline.played.size(), 2u) << "row 3's key 0 plays nothing";
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
}

TEST_F(OpeningManagerTest, AMissingRowEndsTheOpeningAndReleasesTheGame)
{
    // Uses up rows 1 to 3, so the next step looks for a fourth row and finds none.
    for (int i = 0; i < 3; ++i)
        opening.ExecuteTimelineByIndex(1); // as if rows 1 to 3 had all pointed at a sequence
    // No row has run to stop the time flow, so it is stopped by hand; otherwise the release check
    // below would pass without proving anything.
    TimeManager::Instance().IsActiveTimeFlow = false;
    opening.NextOpeningProcess();
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    opening.NextOpeningProcess();
    EXPECT_EQ(sceneChanges, 1) << "the opening ends once";
}

} // namespace
