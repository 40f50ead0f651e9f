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
        Player::Reset();
        DataManager::UnloadTables();
    }

    // The frame after `seconds` more, and its text runs.
    std::vector<const TextRun*> Frame(float seconds)
    {
        const DrawList& list = drawer.Build(540, 960, 0.0, seconds);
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
    FrameDrawer drawer{std::make_unique<NullRenderBackend>()};
};

TEST_F(SimpleFieldWidgetsTest, ADamageNumberRisesFromItsSpotAndGoes)
{
    widgets.SetDamageText2(2.0f, 1.0f, 0.0f, 1234.0, true, eCharacterType::Enemy);
    widgets.SetDamageText2(2.0f, 1.0f, 0.0f, -50.0, false, eCharacterType::Main);
    const auto first = Frame(0.0f);
    const TextRun* damage = Find(first, "1.23A");
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(Find(first, "+50.0"), nullptr) << "a heal shows with a plus";
    // Screen point of (2, 1) with 48 pixels a unit: 270 + 96 across, 480 - 48 down.
    EXPECT_NEAR(damage->origin.y, 432.0f, 1.0f);
    EXPECT_NEAR(damage->origin.x + 0.5f * 0.55f * 22.0f * 5, 366.0f, 1.0f);
    const float startY = damage->origin.y;
    const TextRun* later = Find(Frame(0.4f), "1.23A");
    ASSERT_NE(later, nullptr);
    EXPECT_LT(later->origin.y, startY);
    EXPECT_EQ(Find(Frame(0.6f), "1.23A"), nullptr);
    EXPECT_EQ(widgets.liveWidgets(), 0);
}

TEST_F(SimpleFieldWidgetsTest, CoinsFlyToTheGoldLineAndTheLineShowsStageAndGold)
{
    widgets.SpawnAsset(eAssetType::Coin, 3, 0.5f, 0.5f, {0.0f, 0.0f, 0.0f});
    const auto runs = Frame(0.0f);
    EXPECT_NE(Find(runs, "Stage 12"), nullptr);
    EXPECT_EQ(widgets.liveWidgets(), 3);
    Frame(0.5f);
    EXPECT_EQ(widgets.liveWidgets(), 3);
    Frame(0.5f);
    EXPECT_EQ(widgets.liveWidgets(), 0) << "arrived";
    // Nothing but the line is left.
    EXPECT_EQ(Frame(0.1f).size(), 2u);
}

TEST_F(SimpleFieldWidgetsTest, WithoutAWorldCameraOrAPlayerLessIsDrawnAndNothingBreaks)
{
    drawer.RemoveSource(camera);
    widgets.SetDamageText2(0, 0, 0, 10.0, false, eCharacterType::Enemy);
    EXPECT_EQ(Frame(0.0f).size(), 2u) << "only the line";
    Player::Reset();
    EXPECT_TRUE(Frame(0.0f).empty());
}

} // namespace
