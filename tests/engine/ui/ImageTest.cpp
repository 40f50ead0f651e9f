/*
 * Compares the meshes and sizes of UI images with geometry worked out by hand: partial fills,
 * sliced borders, sizes taken from sprite files and a hole cut by an inverse mask. Sprite tests
 * write small files into a temporary resource root, and the image then finds them by name. Measure
 * reduces a mesh to area and bounds, so fills can be checked without knowing how their triangles
 * are laid out. Setters are followed directly by a look at the mesh or size; a frame is run where
 * the mask has to follow a moved target.
 */
#include "engine/ui/Image.h"

#include "UiFixture.h"
#include "engine/Resources.h"
#include "engine/ui/InverseMask.h"
#include "engine/ui/Sprite.h"
#include "support/PngHeader.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;
using namespace engine::ui;

namespace
{

class ImageTest : public testing_support::UiFixture
{
protected:
    // The resource root is static state that outlives a test, so the old one is saved before the
    // body replaces it and the destructor puts it back.
    ImageTest() : previousRoot_(Resources::Root()) { Resources::SetRoot(assets.Path()); }
    ~ImageTest() override { Resources::SetRoot(previousRoot_); }

    testing_support::TempDir assets;

    struct Shape
    {
        float area = 0;
        Rect bounds;
    };
    // Reads the vertices in threes as separate triangles and adds up half of each absolute cross
    // product, so winding does not matter. A full 100x100 quad gives 5000 + 5000. Overlapping
    // triangles count twice, so an area that fits also speaks against overlaps.
    static Shape Measure(const std::vector<UIVertex>& mesh)
    {
        Shape s;
        // An empty mesh has no first vertex to start the bounds from; it measures as zero area.
        if (mesh.empty())
            return s;
        Vector2 lo = mesh[0].position, hi = lo;
        for (std::size_t i = 0; i + 2 < mesh.size(); i += 3)
        {
            const Vector2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
            s.area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        for (const UIVertex& v : mesh)
        {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        s.bounds = Rect::MinMax(lo, hi);
        return s;
    }

private:
    std::filesystem::path previousRoot_;
};

TEST_F(ImageTest, FillsCoverTheRightPartForEveryMethodOriginAndAmount)
{
    struct Case
    {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect bounds; // of a 100x100 image centred on its pivot; empty: nothing drawn
    };
    // Bounds are x, y, width and height from the lower-left corner, with y pointing up: a quarter
    // filled from the top covers y from 25 to 50, hence {-50, 25, 100, 25}.
    const Case cases[] = {
        {FillMethod::Horizontal, Image::kOriginLeft, true, 0.0f, {}},
        {FillMethod::Horizontal, Image::kOriginLeft, true, 0.25f, {-50, -50, 25, 100}},
        {FillMethod::Horizontal, Image::kOriginRight, true, 0.5f, {0, -50, 50, 100}},
        {FillMethod::Horizontal, Image::kOriginLeft, true, 1.0f, {-50, -50, 100, 100}},
        {FillMethod::Vertical, Image::kOriginTop, true, 0.0f, {}},
        {FillMethod::Vertical, Image::kOriginTop, true, 0.25f, {-50, 25, 100, 25}},
        {FillMethod::Vertical, Image::kOriginTop, true, 0.5f, {-50, 0, 100, 50}},
        {FillMethod::Vertical, Image::kOriginBottom, true, 0.25f, {-50, -50, 100, 25}},
        {FillMethod::Vertical, Image::kOriginTop, true, 1.0f, {-50, -50, 100, 100}},
        {FillMethod::Radial360, Image::kRadialTop, true, 0.0f, {}},
        {FillMethod::Radial360, Image::kRadialTop, true, 0.25f, {0, 0, 50, 50}},
        {FillMethod::Radial360, Image::kRadialTop, false, 0.25f, {-50, 0, 50, 50}},
        {FillMethod::Radial360, Image::kRadialTop, true, 0.5f, {0, -50, 50, 100}},
        {FillMethod::Radial360, Image::kRadialTop, false, 0.5f, {-50, -50, 50, 100}},
        {FillMethod::Radial360, Image::kRadialTop, true, 1.0f, {-50, -50, 100, 100}},
        {FillMethod::Radial360, Image::kRadialBottom, true, 0.25f, {-50, -50, 50, 50}},
    };
    // One image serves all cases, so each also checks that the mesh follows the setters and keeps
    // nothing of the case before.
    auto& image = Centered("img", nullptr, {}, {100, 100}).gameObject().AddComponent<Image>();
    image.SetType(ImageType::Filled);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << (c.clockwise ? " cw " : " ccw ") << c.amount);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const Shape s = Measure(image.mesh());
        // The area grows in step with the amount for radial fills too, because the amounts used
        // here end on the axes of a square: a quarter is one 50x50 corner, 2500.
        EXPECT_NEAR(s.area, 10000 * c.amount, 0.5f);
        if (c.amount == 0.0f)
        {
            // Nothing filled means no vertices at all, not triangles without area, which the area
            // check alone would let through.
            EXPECT_TRUE(image.mesh().empty());
            continue;
        }
        EXPECT_NEAR(s.bounds.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(s.bounds.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(s.bounds.width, c.bounds.width, 0.01f);
        EXPECT_NEAR(s.bounds.height, c.bounds.height, 0.01f);
    }
}

TEST_F(ImageTest, ARadialFillSweepsTheFirstEighthFromTheTopOnTheChosenSide)
{
    auto& image = Centered("img", nullptr, {}, {100, 100}).gameObject().AddComponent<Image>();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(Image::kRadialTop);
    image.SetFillAmount(0.125f);
    image.SetFillClockwise(true);
    Shape s = Measure(image.mesh());
    // An eighth of a turn runs from the middle of the top edge to the corner: a triangle with legs
    // of 50 and 50, so 1250, an eighth of 10000.
    EXPECT_NEAR(s.area, 1250, 0.5f);
    EXPECT_NEAR(s.bounds.xMax(), 50, 0.01f);
    image.SetFillClockwise(false);
    // The other direction mirrors the triangle, which now touches the left edge.
    s = Measure(image.mesh());
    EXPECT_NEAR(s.bounds.xMin(), -50, 0.01f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall)
{
    // The 60x60 size matters for the expected texture coordinates, which are borders divided by
    // 60.
    assets.Write("UI/Frame.png", testing_support::PngHeader(60, 60));
    assets.Write("UI/Frame.sprite.json", R"({"border": {"left": 10, "right": 20, "top": 5, "bottom": 15}})");
    auto& rt = Centered("img", nullptr, {}, {200, 100});
    auto& image = rt.gameObject().AddComponent<Image>();
    image.SetSprite("UI/Frame");
    image.SetType(ImageType::Sliced);
    const auto& mesh = image.mesh();
    // Three by three cells, each of two triangles with corners of their own: 54 vertices.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    // The lower-left cell is the sprite's lower-left corner, unstretched.
    EXPECT_FLOAT_EQ(mesh[0].position.x, -100);
    // Vertex 2 is the corner of the first cell opposite to vertex 0, so it lies one left border
    // across and one bottom border up.
    EXPECT_FLOAT_EQ(mesh[2].position.x, -100 + 10);
    EXPECT_FLOAT_EQ(mesh[2].position.y, -50 + 15);
    EXPECT_FLOAT_EQ(mesh[2].uv.x, 10.0f / 60.0f);
    // The texture's v runs downwards from the top, so the upper edge of a 15 pixel bottom border
    // is at 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(mesh[2].uv.y, 1.0f - 15.0f / 60.0f);
    image.SetFillCenter(false);
    // Without the centre cell 8 of the 9 remain.
    EXPECT_EQ(image.mesh().size(), 8u * 6u);
    // The borders want 10 + 20 across and 5 + 15 upwards, twice what this size offers. Halved,
    // they become 5 + 10 and 2.5 + 7.5 and fill it exactly.
    rt.SetSizeDelta({15, 10});
    const Shape s = Measure(image.mesh());
    EXPECT_NEAR(s.bounds.width, 15, 1e-3f);
    EXPECT_NEAR(s.bounds.height, 10, 1e-3f);
    EXPECT_NEAR(s.area, 150, 0.01f); // the borders squeezed to meet, nothing left in the middle
}

TEST_F(ImageTest, NativeSizeAndLayoutSizeComeFromTheSprite)
{
    assets.Write("UI/Icon.png", testing_support::PngHeader(64, 48));
    auto& rt = Centered("img", nullptr, {}, {10, 10});
    auto& image = rt.gameObject().AddComponent<Image>();
    image.SetSprite("UI/Icon");
    // The sprite's width, not the 10 of the rectangle it is shown in.
    EXPECT_FLOAT_EQ(image.preferredWidth(), 64);
    image.SetNativeSize();
    EXPECT_EQ(rt.rect().size(), Vector2(64, 48));
    image.SetSprite("UI/Missing");
    image.SetNativeSize(); // no image, nothing to size to
    EXPECT_EQ(rt.rect().size(), Vector2(64, 48));
}

TEST_F(ImageTest, TheLayoutSizeFollowsTheSpriteThroughEveryChangeOfPicture)
{
    assets.Write("UI/Wide.png", testing_support::PngHeader(64, 48));
    assets.Write("UI/Small.png", testing_support::PngHeader(32, 16));
    auto& rt = Centered("img", nullptr, {}, {10, 10});
    auto& image = rt.gameObject().AddComponent<Image>();
    // The cases run in order on one image and build on each other: taking the override off returns
    // to the 32x16 sprite set two steps earlier, and the last case rewrites that sprite's file.
    const struct
    {
        const char* change;
        std::function<void()> apply;
        float width;
        float height;
    } cases[] = {
        {"a sprite set", [&] { image.SetSprite("UI/Wide"); }, 64, 48},
        {"another sprite set", [&] { image.SetSprite("UI/Small"); }, 32, 16},
        {"an override shown", [&] { image.SetOverrideSprite("UI/Wide"); }, 64, 48},
        {"the override taken off", [&] { image.SetOverrideSprite(""); }, 32, 16},
        {"the picture replaced and the sprites forgotten",
         [&]
         {
             assets.Write("UI/Small.png", testing_support::PngHeader(100, 10));
             // Forgetting the loaded sprites makes the next size come from the rewritten file,
             // though the image's sprite name has not changed.
             Sprite::Clear();
         },
         100, 10},
    };
    for (const auto& c : cases)
    {
        c.apply();
        EXPECT_FLOAT_EQ(image.preferredWidth(), c.width) << c.change;
        EXPECT_FLOAT_EQ(image.preferredHeight(), c.height) << c.change;
    }
}

TEST_F(ImageTest, AnInverseMaskCutsAHoleThatFollowsItsTarget)
{
    // Anchors from corner to corner with no extra size stretch the layer over the whole 540x960
    // canvas.
    auto& dimRect = Node("Dim", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    auto& dim = dimRect.gameObject().AddComponent<Image>();
    auto& target = Centered("Target", nullptr, {100, 200}, {80, 40});
    auto& holeRect = Centered("Hole", &dimRect, {}, {10, 10});
    auto& hole = holeRect.gameObject().AddComponent<InverseMask>();
    hole.SetScaleFactor(1.5f);
    hole.SetFitTarget(&target);
    // The target's 80x40 times 1.5; the 10x10 the hole was made with no longer counts.
    EXPECT_EQ(holeRect.rect().size(), Vector2(120, 60));
    // The dark layer is drawn around the hole: 540x960 less 120x60.
    EXPECT_NEAR(Measure(dim.mesh()).area, 540.0f * 960.0f - 120.0f * 60.0f, 1.0f);
    // The hole stays wholly inside the layer at the new place, so the dark area must come out the
    // same as before.
    target.SetAnchoredPosition({-100, 0});
    Frames(1);
    // The target is anchored to the centre of the canvas, at x = 270, and now stands 100 to the
    // left of it.
    EXPECT_NEAR(holeRect.position().x, 270 - 100, 1e-3f);
    EXPECT_NEAR(Measure(dim.mesh()).area, 540.0f * 960.0f - 120.0f * 60.0f, 1.0f);
}

} // namespace
