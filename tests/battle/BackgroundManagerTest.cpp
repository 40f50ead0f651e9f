/*
 * Checks the endless background strip: segments load over a few frames, are sorted by name into
 * backgrounds, and two of them at a time are shown and moved along with the world camera. Most
 * tests wait for loading through Loaded, pick a background, place the camera and read which
 * segments are active and where. The manager, the cameras, the asset system and the log sink are
 * shared state, so the fixture clears or restores what it touches. A second fixture swaps in its
 * own template folder to test odd names and missing segments.
 */
#include "battle/presentation/BackgroundManager.h"

#include "BattleAssetsFixture.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/MainCamera.h"
#include "core/AddressablesSystem.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Half the world camera's orthographic size on the default safe area.
constexpr float kHalfView = 28.444445f * 0.5f;

// Collects error messages from the log and gives the tests a loaded manager and a camera they can
// place by hand.
class BackgroundManagerTest : public battle_test::BattleAssetsFixture
{
protected:
    BackgroundManagerTest()
    {
        // Clears work and assets an earlier test may have left in the shared objects, before this
        // one starts loading.
        engine::MainThreadDispatcher::Shared().Clear();
        DataManager::Addressables().Clear();
        // The sink writes into this fixture, so the destructor has to put the old one back before
        // the error list goes away.
        _previousSink = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level == engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
    }
    ~BackgroundManagerTest() override
    {
        engine::Log::SetSink(std::move(_previousSink));
        DataManager::Addressables().Clear();
        engine::MainThreadDispatcher::Shared().Clear();
    }

    // The manager once its segments have loaded.
    BackgroundManager& Loaded()
    {
        BackgroundManager& manager = BackgroundManager::Instance();
        // Loading finishes on a later frame, not in the Instance call. The limit of five frames
        // turns a load that never ends into a failed check instead of a hang.
        for (int i = 0; i < 5 && !manager.IsLoad; ++i)
            Frames(1);
        EXPECT_TRUE(manager.IsLoad);
        return manager;
    }
    // Puts the world camera at x, following nothing, and runs a frame.
    void CameraAt(float x)
    {
        MainCamera& camera = *CameraManager::Instance().GetCamera<MainCamera>(eCameraType::MainCamera);
        // Without this the camera could move off to its target and the position set below would
        // not hold.
        camera.SetIsFollowTargetPosition(false);
        camera.transform().SetPosition({x, 0.0f, -10.0f});
        Frames(1);
    }
    // Gives the x positions of the active segments in rising order. Sorting is needed because
    // segments swap places as the strip moves, so their order in the list says nothing about where
    // they stand.
    static std::vector<float> ShownEdges(BackgroundManager& manager, eBackground type)
    {
        std::vector<float> edges;
        for (Background* segment : manager.Segments(type))
            if (segment->gameObject().activeSelf())
                edges.push_back(segment->transform().position().x);
        std::sort(edges.begin(), edges.end());
        return edges;
    }

    std::vector<std::string> errors;

private:
    engine::Log::Sink _previousSink;
};

TEST_F(BackgroundManagerTest, EverySegmentOfTheLabelIsLoadedHiddenUnderTheManager)
{
    BackgroundManager& manager = BackgroundManager::Instance();
    EXPECT_FALSE(manager.IsLoad);
    // Asking for the instance already starts the load, before a frame has run.
    EXPECT_EQ(DataManager::Addressables().State(), AddressablesSystem::eState::Background);
    Loaded();
    // End closes the enum and serves as the number of backgrounds.
    for (int i = 0; i < static_cast<int>(eBackground::End); ++i)
    {
        const std::vector<Background*> segments = manager.Segments(static_cast<eBackground>(i));
        ASSERT_EQ(segments.size(), 2u) << i;
        for (Background* segment : segments)
        {
            EXPECT_FALSE(segment->gameObject().activeSelf());
            EXPECT_EQ(segment->transform().parent(), &manager.transform());
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundManagerTest, ABackgroundShowsTwoSegmentsFromZero)
{
    BackgroundManager& manager = Loaded();
    manager.SetBackground(eBackground::Casino_Afternoon);
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(manager.CurrentBackground(), eBackground::Casino_Afternoon);
    // The pivot is the x of the segment ahead. Segments stand 36 apart, so a fresh strip has them
    // at 0 and 36.
    EXPECT_EQ(manager.CurrentPivot(), 36);
    EXPECT_EQ(ShownEdges(manager, eBackground::Casino_Afternoon), (std::vector<float>{0.0f, 36.0f}));
    EXPECT_EQ(manager.CurrentBG()->transform().position(), engine::Vector3(36.0f, 3.0f, 0.0f));
    EXPECT_NE(manager.PrevBG(), manager.CurrentBG());

    // Another background hides the shown one.
    manager.SetBackground(eBackground::Jungle_Night);
    EXPECT_TRUE(ShownEdges(manager, eBackground::Casino_Afternoon).empty());
    EXPECT_EQ(ShownEdges(manager, eBackground::Jungle_Night), (std::vector<float>{0.0f, 36.0f}));
}

TEST_F(BackgroundManagerTest, TheStripMovesAheadAndBackWithTheCamera)
{
    BackgroundManager& manager = Loaded();
    manager.SetBackground(eBackground::Temple_Night);
    // Half the view is about 14.22, so the camera at about 21.68 sees as far as 35.9, just short
    // of the segment at 36.
    CameraAt(36.0f - kHalfView - 0.1f);
    EXPECT_EQ(manager.CurrentPivot(), 36);

    // The view's edge reaches the segment ahead: the one behind goes to 72.
    CameraAt(36.0f - kHalfView + 0.1f);
    EXPECT_EQ(manager.CurrentPivot(), 72);
    EXPECT_EQ(ShownEdges(manager, eBackground::Temple_Night), (std::vector<float>{36.0f, 72.0f}));

    // Walking back moves the front segment behind the strip instead of loading another.
    Background* front = manager.CurrentBG();
    CameraAt(36.0f - kHalfView - 0.1f);
    EXPECT_EQ(manager.CurrentPivot(), 36);
    EXPECT_EQ(front->transform().position().x, 0.0f);
    EXPECT_EQ(manager.PrevBG(), front);
    EXPECT_EQ(ShownEdges(manager, eBackground::Temple_Night), (std::vector<float>{0.0f, 36.0f}));
}

// The camera never sees past the strip: at every step of a walk the sky of the segment drawn on
// top at each point of the view's width is there, and the one ahead draws over the one behind.
TEST_F(BackgroundManagerTest, TheShownSkiesCoverTheWholeViewAsTheCameraWalks)
{
    BackgroundManager& manager = Loaded();
    manager.SetBackground(eBackground::Forest_Afternoon);
    const float halfWidth = CameraManager::Instance().Camera()->orthographicSize * 0.5f;
    // Steps of half a unit are small against the spacing of 36, so the walk passes several moves
    // of the strip and stops close to each of them.
    for (float c = 8.0f; c < 200.0f; c += 0.5f)
    {
        CameraAt(c);
        // A higher sibling index means drawn later, so the segment ahead lies over the one behind
        // where they overlap.
        ASSERT_GT(manager.CurrentBG()->transform().GetSiblingIndex(),
                  manager.PrevBG()->transform().GetSiblingIndex())
            << c;
        for (float x = c - halfWidth; x <= c + halfWidth; x += 0.25f)
        {
            bool covered = false;
            for (const Background* segment : {manager.CurrentBG(), manager.PrevBG()})
            {
                const engine::Transform* sky = segment->transform().Find("StaticLayerContainer/Sky");
                ASSERT_NE(sky, nullptr);
                // The sky's width comes from its renderer and is centred on its position, so a
                // point is covered when it lies within half that width.
                const float half = sky->GetComponent<engine::SpriteRenderer>()->size.x * 0.5f;
                covered |= segment->gameObject().activeSelf() && std::abs(sky->position().x - x) <= half;
            }
            ASSERT_TRUE(covered) << "camera " << c << ", x " << x;
        }
    }
}

TEST_F(BackgroundManagerTest, SwitchingOffHidesTheStripAndStopsFollowing)
{
    BackgroundManager& manager = Loaded();
    manager.SetBackground(eBackground::Gold_Dungeon);
    manager.SetIsActive(false);
    EXPECT_TRUE(ShownEdges(manager, eBackground::Gold_Dungeon).empty());
    // Far beyond the point where an active strip would have moved on, so a pivot still at 36 shows
    // that it no longer follows.
    CameraAt(100.0f);
    EXPECT_EQ(manager.CurrentPivot(), 36);
}

// Replaces the asset folder with one holding three small templates. The base constructor has run
// by then, but no test has asked for the manager yet, so loading sees only this folder.
class BackgroundLabelTest : public BackgroundManagerTest
{
protected:
    BackgroundLabelTest()
    {
        const char* segment = R"({"name": "%s", "components": [{"type": "Background"}]})";
        // The first name contains two backgrounds, the second none, and the third a single one
        // with a number behind it.
        for (const char* name : {"Casino_Night_Harlem_Afternoon", "Nothing_At_All", "Jungle_Night_1"})
        {
            std::string text = segment;
            text.replace(text.find("%s"), 2, name);
            folder.Write(std::string("Templates/Background/") + name + ".json", text);
        }
        engine::Resources::SetRoot(folder.Path());
        // Templates already read from the former folder have to go, or they could be used in place
        // of the new ones.
        engine::TemplateLibrary::Clear();
    }

    testing_support::TempDir folder;
};

TEST_F(BackgroundLabelTest, ATemplateBelongsToTheFirstBackgroundItsNameContains)
{
    BackgroundManager& manager = Loaded();
    // The template with two names counts once, for Casino_Night only, so no segment is shared
    // between two backgrounds.
    EXPECT_EQ(manager.Segments(eBackground::Casino_Night).size(), 1u);
    EXPECT_TRUE(manager.Segments(eBackground::Harlem_Afternoon).empty());
    EXPECT_EQ(manager.Segments(eBackground::Jungle_Night).size(), 1u);
}

TEST_F(BackgroundLabelTest, ABackgroundWithoutSegmentsIsReportedAndShowsNothing)
{
    BackgroundManager& manager = Loaded();
    manager.SetBackground(eBackground::Palace_Night);
    ASSERT_FALSE(errors.empty());
    // The message names the background, so the log tells which one lacks segments.
    EXPECT_NE(errors.back().find("Palace_Night"), std::string::npos);
    EXPECT_EQ(manager.CurrentBG(), nullptr);
    Frames(2); // this folder has no cameras either: the strip has nothing to follow
    EXPECT_EQ(manager.CurrentBG(), nullptr);
}

TEST_F(BackgroundLabelTest, AnEmptyLabelStillLetsTheStartUpGoOn)
{
    testing_support::TempDir empty;
    // The folder exists but holds no template. Loading must still finish, with an error logged,
    // since code that waits for IsLoad would otherwise wait forever.
    empty.Write("Templates/Background/readme.txt", "no segments yet");
    engine::Resources::SetRoot(empty.Path());
    BackgroundManager& manager = Loaded();
    EXPECT_TRUE(manager.IsLoad);
    EXPECT_FALSE(errors.empty());
}

} // namespace
