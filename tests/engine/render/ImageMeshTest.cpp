/*
 * Measures the meshes made for sliced and filled images by the area their triangles cover and by
 * the position of chosen vertices. Area adds up the triangles of a draw list, and the tests
 * compare the sum with the rectangle's size or the filled share of it.
 */
#include "engine/render/ImageMesh.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::render
{
namespace
{

// Area covered by the list's triangles.
float Area(const DrawList& list)
{
    float area = 0;
    for (const DrawItem& item : list.items())
        for (std::uint32_t i = 0; i < item.indexCount; i += 3)
        {
            const auto& v = list.vertices();
            const auto& idx = list.indices();
            // Indices count from the item's own first vertex, so both offsets are needed.
            const Vector2 a = v[item.firstVertex + idx[item.firstIndex + i]].position;
            const Vector2 b = v[item.firstVertex + idx[item.firstIndex + i + 1]].position;
            const Vector2 c = v[item.firstVertex + idx[item.firstIndex + i + 2]].position;
            // Half the cross product of two edges. The abs makes winding irrelevant, and
            // overlapping triangles count twice, so an overlap shows as too much area.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    return area;
}

TEST(ImageMeshTest, SlicedCornersKeepTheirSizeAndShrinkWhenTheRectIsSmaller)
{
    DrawList list;
    list.Reset(500, 500);
    ImageMesh::Sliced(list, DrawState::Of({}, 1), {0, 0, 200, 100}, 64, 64, {8, 8, 8, 8}, 2.0f, {});
    ASSERT_EQ(list.items().size(), 1u);
    // Nine cells of two triangles each: 9 x 6 = 54 indices.
    EXPECT_EQ(list.items()[0].indexCount, 54u);
    // Corner vertices: 16 px in, texture coordinates at the border.
    EXPECT_EQ(list.vertices()[5].position, (Vector2{16, 16}));
    // The scale of 2 enlarges the border on the target, not in the texture: 16 pixels show 8 of 64
    // texels, or 0.125.
    EXPECT_FLOAT_EQ(list.vertices()[5].uv.x, 8.0f / 64.0f);
    EXPECT_FLOAT_EQ(Area(list), 200.0f * 100.0f);

    list.Reset(500, 500);
    ImageMesh::Sliced(list, DrawState::Of({}, 1), {0, 0, 20, 100}, 64, 64, {8, 8, 8, 8}, 2.0f, {}, false);
    EXPECT_EQ(list.vertices()[5].position.x, 10.0f); // 16 + 16 does not fit in 20: halves
    EXPECT_FLOAT_EQ(Area(list), 20.0f * 100.0f);     // no centre column left to skip
}

struct FillCase
{
    ImageMesh::FillMethod method;
    ImageMesh::FillOrigin origin;
    float amount;
    bool clockwise;
};

class ImageMeshFillTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(ImageMeshFillTest, CoversTheAmountOfTheRect)
{
    const FillCase c = GetParam();
    DrawList list;
    list.Reset(500, 500);
    ImageMesh::Filled(list, DrawState::Of({}), {10, 20, 120, 80}, {c.method, c.origin, c.amount, c.clockwise},
                      {});
    EXPECT_NEAR(Area(list), 120.0f * 80.0f * c.amount, 1.0f);
}

// The radial amounts are whole quarters because only there does the area surely match the amount
// in a 120 x 80 rectangle: a true 45 degree sweep from the top covers 800, not an eighth of 9600.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageMeshFillTest,
    testing::Values(FillCase{ImageMesh::FillMethod::Horizontal, ImageMesh::FillOrigin::Left, 0.3f, true},
                    FillCase{ImageMesh::FillMethod::Horizontal, ImageMesh::FillOrigin::Right, 0.7f, true},
                    FillCase{ImageMesh::FillMethod::Vertical, ImageMesh::FillOrigin::Bottom, 0.5f, true},
                    FillCase{ImageMesh::FillMethod::Radial360, ImageMesh::FillOrigin::Top, 0.5f, true},
                    FillCase{ImageMesh::FillMethod::Radial360, ImageMesh::FillOrigin::Bottom, 1.0f, false},
                    FillCase{ImageMesh::FillMethod::Radial360, ImageMesh::FillOrigin::Left, 0.25f, false},
                    FillCase{ImageMesh::FillMethod::Radial360, ImageMesh::FillOrigin::Right, 0.0f, true}));

TEST(ImageMeshTest, RadialFillStartsAtItsOriginAndTurnsItsWay)
{
    // A quarter from the top, clockwise, in a square: the top-right quadrant.
    DrawList list;
    list.Reset(100, 100);
    ImageMesh::Filled(list, DrawState::Of({}), {0, 0, 100, 100},
                      {ImageMesh::FillMethod::Radial360, ImageMesh::FillOrigin::Top, 0.25f, true}, {});
    for (const Vertex& v : list.vertices())
    {
        // The rectangle's centre (50, 50) lies on both limits, so the small tolerance leaves room
        // for rounding there.
        EXPECT_GE(v.position.x, 50.0f - 1e-3f);
        EXPECT_LE(v.position.y, 50.0f + 1e-3f);
    }
}

} // namespace
} // namespace engine::render
