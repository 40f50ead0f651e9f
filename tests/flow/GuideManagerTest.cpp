/*
 * Drives the guide manager against recorded overlay, sound and network calls, so each step of a
 * guide can be read back as text. Conditions come from the player's data: a test changes the quest
 * order or attack damage, runs frames, and looks at which guide started. Completed guides are bits
 * in two saved masks, read when the manager sets its locks, so a test that needs one completed
 * sets the mask before it fetches the manager.
 */
#include "GuideWorld.h"
#include "data/GuideTable.h"
#include "data/LocalizingManager.h"

namespace
{

using flow_test::GuideWorld;
using flow_test::RecordingOverlay;

constexpr const char* StoreButton = "USafeArea/UMenuButtonUI/Layout/Btn_Store";

TEST(GuideBits, KeysBelowAHundredUseTheFirstMaskTheOthersTheSecond)
{
    // Key 63 is bit 63 of the first mask. The second mask starts at 100, so key 100 is its bit 0
    // and key 163 its bit 63.
    SnapshotData data(DateTimeMinValue);
    GuideManager::SetCompletedGuide(data, 63);
    // Bit 63 is the sign bit of the stored number, so the comparison is made on the unsigned
    // value.
    EXPECT_EQ(static_cast<std::uint64_t>(data.GuideBitMask()), std::uint64_t{1} << 63);
    EXPECT_EQ(data.GuideBitMask2(), 0);
    GuideManager::SetCompletedGuide(data, 100);
    EXPECT_EQ(data.GuideBitMask2(), 1);
    GuideManager::SetCompletedGuide(data, 163);
    EXPECT_EQ(static_cast<std::uint64_t>(data.GuideBitMask2()), (std::uint64_t{1} << 63) | 1);
    for (const std::int32_t key : {63, 100, 163})
        EXPECT_TRUE(GuideManager::HasCompletedGuide(data, key)) << key;
    // 62 and 101 are unset neighbours of set bits. 99, 164 and -1 have no bit at all; shifting by
    // such an amount would be undefined, so they must simply answer false.
    for (const std::int32_t key : {0, 62, 101, 99, 164, -1})
        EXPECT_FALSE(GuideManager::HasCompletedGuide(data, key)) << key;
}

class GuideManagerTest : public GuideWorld
{
protected:
    GuideManager& Guides()
    {
        GuideManager& guides = GuideManager::Instance();
        // While this flag is false no guide starts, so a test that skipped it would wait for
        // nothing.
        guides.IsDone = true; // the first stage has been set up
        return guides;
    }
};

TEST_F(GuideManagerTest, AGuideStartsWhenItsConditionsHoldAndCompletesWithItsScript)
{
    Data().SetGuideBitMask(0b10); // guide 1 was seen in an earlier run
    GuideManager& guides = Guides();
    EXPECT_EQ(std::count(overlay.calls.begin(), overlay.calls.end(), std::string("lock ") + StoreButton), 1);
    EXPECT_EQ(std::count(overlay.calls.begin(), overlay.calls.end(),
                         "lock USafeArea/UMenuButtonUI/Layout/Btn_Status"),
              0)
        << "a completed guide locks nothing";
    const auto pending = guides.PendingGuides();
    EXPECT_EQ(pending.front(), 2);
    EXPECT_EQ(pending.size(), 22u);
    // The table keeps what each waiting guide locked, one slot per button path.
    GuideTable& table = *DataManager::Find<GuideTable>();
    const std::size_t paths = table.Item(8).ActiveButtonPath.size();
    ASSERT_EQ(table.GuideActiveUIDictioanry[8].size(), paths);
    ASSERT_EQ(table.GuideTriggerDictioanry[8].size(), paths);
    EXPECT_NE(table.GuideActiveUIDictioanry[8].front().Get(), nullptr);
    EXPECT_NE(table.GuideTriggerDictioanry[8].front().Get(), nullptr);
    EXPECT_FALSE(table.GuideActiveUIDictioanry.contains(1)) << "a completed guide keeps nothing";

    // A locked button refuses with a sound and the guide's hint, and the sound alone when no hint fits.
    overlay.pressLocked[StoreButton]();
    // With the notice line busy, the second press adds a sound but no text, so the last overlay
    // call is still the first press's hint.
    overlay.noticeFree = false;
    overlay.pressLocked[StoreButton]();
    EXPECT_EQ(sound.played, (std::vector<std::int32_t>{20008, 20008}));
    EXPECT_EQ(overlay.calls.back(), "notice " + LocalizingManager::GetLocalizing(521203));

    Frames(2);
    EXPECT_FALSE(guides.RunningGuide()) << "no guide's conditions hold yet";
    // Quest order 6 is what guide 8 waits for, and one frame is enough for the manager to notice
    // it.
    Data().SetQuestOrder(6);
    overlay.calls.clear();
    Frames(1);
    ASSERT_EQ(guides.RunningGuide(), 8);
    EXPECT_FALSE(guides.IsDone);
    EXPECT_TRUE(GuideManager::HasCompletedGuide(8)) << "already while its script runs";
    ASSERT_FALSE(overlay.calls.empty());
    EXPECT_EQ(overlay.calls.front(), std::string("unlock ") + StoreButton);
    EXPECT_FALSE(table.GuideTriggerDictioanry.contains(8)) << "its hooks are off once it starts";
    // Starting a guide marks it completed in the data but asks for no upload; the one commit comes
    // when the script ends.
    EXPECT_TRUE(network.commits.empty());

    // The script's lines and highlights, answered as the player would.
    for (int i = 0; i < 40 && guides.RunningGuide(); ++i)
    {
        // Each callback may set up the next line or mask, so both are tried once per frame. The
        // limit of 40 rounds ends the loop if the script gets stuck.
        if (overlay.finishLine)
            RecordingOverlay::Run(overlay.finishLine);
        if (overlay.pressMask)
            RecordingOverlay::Run(overlay.pressMask);
        Frames(1);
    }
    EXPECT_FALSE(guides.RunningGuide());
    EXPECT_TRUE(guides.IsDone);
    EXPECT_EQ(overlay.calls.back(), std::string("restore ") + StoreButton);
    EXPECT_FALSE(table.GuideActiveUIDictioanry.contains(8));
    EXPECT_EQ(network.commits, (std::vector<float>{1.0f}));
    const auto left = guides.PendingGuides();
    EXPECT_EQ(std::count(left.begin(), left.end(), 8), 0);
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
}

TEST_F(GuideManagerTest, NoGuideStartsDuringAStageChangeAndOnlyOneAtATime)
{
    Data().SetQuestOrder(6);
    GuideManager& guides = Guides();
    guides.IsDone = false; // a stage change runs
    Frames(3);
    EXPECT_FALSE(guides.RunningGuide());
    guides.IsDone = true;
    Frames(1);
    EXPECT_EQ(guides.RunningGuide(), 8);
    // Three more frames give guide 9 its chance; the running guide must still be 8.
    Data().SetQuestOrder(8); // guide 9's condition holds too, but 8 is still running
    Frames(3);
    EXPECT_EQ(guides.RunningGuide(), 8);
}

TEST_F(GuideManagerTest, QuestStateWaitsForTheQuestToBeClearable)
{
    GuideManager& guides = Guides();
    // Creates the quest line with its view and ready check, which the quest state in guide 2's
    // condition depends on.
    Quests();
    Frames(2);
    EXPECT_FALSE(guides.IsPossibleGuideStart(2)) << "quest 1 is not clearable yet";
    // Attack damage 5 meets quest 1's goal. One frame makes the quest clearable, and the next one
    // lets the guide start.
    Data().SetAttackDamage(5);
    Frames(1);
    EXPECT_TRUE(QuestManager::Instance().IsClearable());
    EXPECT_TRUE(guides.IsPossibleGuideStart(2));
    Frames(1);
    EXPECT_EQ(guides.RunningGuide(), 2);
}

} // namespace
