/*
 * Runs the field widgets through a real frame build with a null backend, so the tests judge them
 * by the text runs in the draw list and by the live widget count. The fixture loads the source
 * tables, starts a player at stage 12 and registers a bare camera and the widgets as draw sources.
 * Each test spawns coins, then steps time through Frame, which builds one 540 by 960 frame per
 * call.
 */
#include "ui/hud/SimpleFieldWidgets.h"

#include "data/loader/DataManager.h"
#include "engine/Resources.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "support/EngineFixture.h"
#include "ui/hud/BattleViewDrawSource.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using namespace engine::render;

// Supplies the one view at the battle's world depth and collects nothing itself, so the runs a
// test counts do not come from it.
class WorldCamera final : public DrawSource
{
public:
    void AddCameras(DrawContext& context) override
    {
        CameraView view;
        view.depth = BattleViewDrawSource::kWorldDepth;
        view.orthographicSize = 10.0f;
        context.cameras.push_back(view);
    }
    void Collect(DrawContext&) override {}
};

class SimpleFieldWidgetsTest : public testing_support::EngineFixture
{
protected:
    SimpleFieldWidgetsTest()
    {
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        DataManager::LoadTables();
        Player::Reset();
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(12);
        Player::Initialize(std::move(data));
        drawer.AddSource(camera);
        drawer.AddSource(widgets);
    }
    ~SimpleFieldWidgetsTest() override
    {
        // Undoes the constructor in reverse: the player goes before the tables it was started on.
        Player::Reset();
        DataManager::UnloadTables();
    }

    // The frame after `seconds` more, and its text runs.
    std::vector<const TextRun*> Frame(float seconds)
    {
        const DrawList& list = drawer.Build(540, 960, 0.0, seconds);
        // Holds pointers into the built list, not copies, so read them before the next Frame call.
        std::vector<const TextRun*> runs;
        for (const DrawItem& item : list.items())
            if (item.text)
                runs.push_back(&list.text(item));
        return runs;
    }
    static const TextRun* Find(const std::vector<const TextRun*>& runs, const std::string& text)
    {
        auto it = std::find_if(runs.begin(), runs.end(), [&](const TextRun* r) { return r->text == text; });
        return it == runs.end() ? nullptr : *it;
    }

    WorldCamera camera;
    SimpleFieldWidgets widgets;
    // Declared after both sources, so it is destroyed first, while they still exist.
    FrameDrawer drawer{std::make_unique<NullRenderBackend>()};
};

TEST_F(SimpleFieldWidgetsTest, CoinsFlyToTheGoldLineAndTheLineShowsStageAndGold)
{
    widgets.SpawnAsset(eAssetType::Coin, 3, 0.5f, 0.5f, {0.0f, 0.0f, 0.0f});
    const auto runs = Frame(0.0f);
    EXPECT_NE(Find(runs, "Stage 12"), nullptr);
    EXPECT_EQ(widgets.liveWidgets(), 3);
    Frame(0.5f);
    EXPECT_EQ(widgets.liveWidgets(), 3);
    // The two half-second steps add up to 1.0 s: all three coins are alive at 0.5 s and gone at
    // 1.0 s.
    Frame(0.5f);
    EXPECT_EQ(widgets.liveWidgets(), 0) << "arrived";
    // Nothing but the line is left.
    EXPECT_EQ(Frame(0.1f).size(), 2u);
}

TEST_F(SimpleFieldWidgetsTest, WithoutAWorldCameraOrAPlayerLessIsDrawnAndNothingBreaks)
{
    drawer.RemoveSource(camera);
    widgets.SpawnAsset(eAssetType::Coin, 1, 0.5f, 0.5f, {0.0f, 0.0f, 0.0f});
    // The spawned coin adds no run without the world view; the two runs left are the stage and
    // gold line, which needs a player.
    EXPECT_EQ(Frame(0.0f).size(), 2u) << "only the line";
    Player::Reset();
    EXPECT_TRUE(Frame(0.0f).empty());
}

} // namespace
