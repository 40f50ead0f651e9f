/*
 * Checks a grid that keeps its tiles from one fill to the next, and the reveal that animates a
 * single tile. The fixture's constructor builds a panel with a grid layout and binds the grid to
 * it, then Fill provides the tiles and hands each to a callback that sets its look. The reveal is
 * a coroutine started on the result screen, so its test steps the clock with Seconds and inspects
 * the tile between phases.
 */
#include "ui/results/GradeTileGrid.h"

#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultFixture.h"

#include <gtest/gtest.h>

namespace
{

class GradeTileGridTest : public testing_support::ResultFixture
{
protected:
    GradeTileGridTest()
    {
        auto& panel = engine::GameObject::Create("Panel", &Result().transform(), true);
        engine::GameObject::Create("Grid", &panel.transform(), true)
            .AddComponent<engine::ui::GridLayoutGroup>();
        // Binding comes after the Grid child exists, because the tiles are placed under its
        // layout.
        grid.Bind(panel.transform(), "UI/ResultUI/GradeSprite", true);
    }
    // TileCount includes hidden tiles, so the active ones are counted by adding each flag as 0 or
    // 1.
    int Shown() const
    {
        int n = 0;
        for (std::size_t i = 0; i < grid.TileCount(); ++i)
            n += grid.Tile(i).gameObject().activeSelf();
        return n;
    }
    GradeTileGrid grid;
};

// Tiles are made only past the longest result so far and hidden, never destroyed, after it.
TEST_F(GradeTileGridTest, FortyAfterElevenAddsTwentyNineAndThreeHidesTheRest)
{
    // Holds the address of each tile when it first appears: 11 after the first fill, 29 more after
    // the second, none after the third. The loop at the end compares them and would notice a tile
    // that was replaced.
    std::vector<GradeSprite*> made;
    auto fill = [&](std::size_t count)
    {
        grid.Fill(count, true, [](GradeSprite& tile, std::size_t) { tile.Enable("Sprite/UI/Panel"); });
        for (std::size_t i = made.size(); i < grid.TileCount(); ++i)
            made.push_back(&grid.Tile(i));
    };
    fill(11);
    EXPECT_EQ(grid.TileCount(), 11u);
    fill(40);
    EXPECT_EQ(grid.TileCount(), 40u);
    EXPECT_EQ(Shown(), 40);
    fill(3);
    EXPECT_EQ(grid.TileCount(), 40u);
    EXPECT_EQ(Shown(), 3);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(&grid.Tile(i), made[i]) << "tile " << i << " is the same object";
    EXPECT_EQ(grid.ContentsLayout()->childCount(), 40);
    EXPECT_EQ(grid.Tile(0).transform().localScale().x, 0.0f) << "a revealed tile starts at scale zero";
}

TEST_F(GradeTileGridTest, AKindOutsideTheSummonKindsShowsNoIconAndCommon)
{
    const auto look = GradeTileGrid::Lookup(eSummonType::End, 1);
    EXPECT_TRUE(look.icon.empty());
    EXPECT_EQ(look.grade, eGradeType::Common);
    // Id 1 does have an icon under a real kind, so the empty one above is due to the kind and not
    // to the id.
    EXPECT_FALSE(GradeTileGrid::Lookup(eSummonType::Partner, 1).icon.empty());
}

// The pop runs over the pop time, the settle over 0.1 s (0.2 s high-ranked), then a high-ranked
// tile rotates and rests 1 s.
TEST_F(GradeTileGridTest, TheRevealPopsSettlesAndRestsAHighRankedTile)
{
    grid.Fill(1, true, [](GradeSprite& tile, std::size_t) { tile.Enable("Sprite/UI/Panel"); });
    GradeSprite& tile = grid.Tile(0);
    bool ended = false;
    // Tile and flag are parameters, not captures: a coroutine frame keeps its parameters but not
    // the closure it was called on. Both refer to locals of the test that outlive the run.
    auto run = [](GradeSprite& t, bool& flag) -> engine::Routine
    {
        co_await GradeTileGrid::IEShow_DrawingItemSlots(t, eGradeType::Legendary, 0.6f, true);
        flag = true;
    };
    Result().Enable();
    Result().StartCoroutine(run(tile, ended));
    EXPECT_FALSE(tile.transform().Find("Img_Icon")->gameObject().activeSelf());
    EXPECT_TRUE(tile.transform().Find("FadeBG")->gameObject().activeSelf());
    // Halfway through the 0.6 s pop the scale is about 0.6.
    Seconds(0.3);
    EXPECT_NEAR(tile.transform().localScale().x, 0.6f, 0.05f);
    // 0.62 s in all, just past the pop: the icon, the grade and one burst appear together.
    Seconds(0.32);
    EXPECT_TRUE(tile.transform().Find("Img_Icon")->gameObject().activeSelf());
    EXPECT_EQ(tile.Grade(), eGradeType::Legendary);
    EXPECT_EQ(tile.ParticleBursts(), 1);
    // 0.84 s in all, past the 0.2 s settle of a high-ranked tile.
    Seconds(0.22);
    EXPECT_FLOAT_EQ(tile.transform().localScale().x, 1.0f);
    EXPECT_FALSE(tile.transform().Find("FadeBG")->gameObject().activeSelf());
    // 1.74 s in all. The rest began near 0.8 s and lasts until about 1.8 s, so the routine must
    // still be waiting; the next step reaches 1.89 s.
    Seconds(0.9);
    EXPECT_FALSE(ended) << "a high-ranked tile rests 1 s";
    Seconds(0.15);
    EXPECT_TRUE(ended);
}

} // namespace
