/*
 * Checks where layout groups put their children and when the layout work is done. The earlier
 * tests build a column, row or grid on the fixture's canvas, run a frame and compare rectangles
 * measured from the parent's top-left corner with sums of padding, sizes and gaps. The later ones
 * are about timing: a change only leaves layout pending, and a read of the geometry or
 * LayoutRebuilder::RebuildPending() carries it out. They show this by reading straight after a
 * change, or by comparing the static rebuild counter with a value taken earlier.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>

using namespace engine;
using namespace engine::ui;

namespace
{

class LayoutGroupTest : public testing_support::UiFixture
{
protected:
    // A child's rectangle in its parent's space, from the parent's top-left corner (y down).
    static Rect FromTopLeft(const RectTransform& child)
    {
        // The child needs a parent, and that parent must be a RectTransform, since the cast is
        // unchecked.
        const auto& parent = static_cast<const RectTransform&>(*child.parent());
        const Rect p = parent.rect();
        const Rect r = child.rect();
        const Vector3 lp = child.localPosition();
        // Each rectangle is relative to its own pivot, so the child's local position links the two
        // spaces. A 100x50 child centred in a 300x400 parent gives left 0 - 50 + 150 = 100 and top
        // 200 - 25 = 175. Scale and rotation are not taken into account.
        const float left = lp.x + r.x - p.x;
        const float top = p.yMax() - (lp.y + r.yMax());
        return {left, top, r.width, r.height};
    }
    // Starts the child at 30x30, unlike the preferred sizes the tests pass, so a group that fails
    // to size it shows up. On an axis the group does not control, the 30 remains.
    RectTransform& Child(Transform* parent, const std::string& name, float preferredW, float preferredH)
    {
        auto& rt = Centered(name, parent, {}, {30, 30});
        auto& e = rt.gameObject().AddComponent<LayoutElement>();
        e.SetPreferredWidth(preferredW);
        e.SetPreferredHeight(preferredH);
        return rt;
    }
    static void ExpectRect(const Rect& got, Rect want)
    {
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
        EXPECT_NEAR(got.width, want.width, 0.01f);
        EXPECT_NEAR(got.height, want.height, 0.01f);
    }
};

TEST_F(LayoutGroupTest, AColumnPlacesChildrenWithPaddingSpacingAndAlignment)
{
    auto& column = Centered("Column", nullptr, {}, {300, 400});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the inner width is 300 - 10 - 20 = 270 and the first
    // child starts 30 down.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildAlignment(TextAnchor::UpperCenter);
    auto& a = Child(&column, "A", 100, 50);
    auto& b = Child(&column, "B", 200, 60);
    Frames(1);
    // Each child is centred by itself in the inner width, A at 10 + 85 = 95 and B at 10 + 35 = 45.
    ExpectRect(FromTopLeft(a), {10 + (270 - 100) / 2.0f, 30, 100, 50});
    ExpectRect(FromTopLeft(b), {10 + (270 - 200) / 2.0f, 30 + 50 + 5, 200, 60});
    // Heights add up with the gap and the padding to 185, while the width takes just the widest
    // child, 200 + 30 = 230.
    EXPECT_FLOAT_EQ(group.preferredHeight(), 30 + 50 + 5 + 60 + 40);
    EXPECT_FLOAT_EQ(group.preferredWidth(), 10 + 200 + 20);

    // Stretched across, and the column centred in the free height.
    group.SetChildForceExpandWidth(true);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    Frames(1);
    // 215 is free, so the block moves down by 107.5: A starts at 137.5 and B at 192.5.
    const float free = 400 - (30 + 50 + 5 + 60 + 40);
    ExpectRect(FromTopLeft(a), {10, 30 + free / 2, 270, 50});
    ExpectRect(FromTopLeft(b), {10, 30 + free / 2 + 55, 270, 60});

    // A hidden child leaves the column on the next update.
    a.gameObject().SetActive(false);
    Frames(1);
    // A's spacing goes with it: 270 is free, half of that is 135, and B starts at 165.
    ExpectRect(FromTopLeft(b), {10, 30 + (400 - 30 - 60 - 40) / 2.0f, 270, 60});
}

TEST_F(LayoutGroupTest, ARowSharesFlexibleSpaceAndLeavesUncontrolledSizesAlone)
{
    auto& row = Centered("Row", nullptr, {}, {500, 100});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildForceExpandWidth(false);
    // Both children keep their height of 30, and the alignment centres them at (100 - 30) / 2 =
    // 35.
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    auto& fixed = Child(&row, "Fixed", 100, -1);
    auto& grow = Child(&row, "Grow", 50, -1);
    grow.gameObject().GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    Frames(1);
    ExpectRect(FromTopLeft(fixed), {0, 35, 100, 30});
    // The preferred widths and the gap take 160 of the 500. Grow alone is flexible, so it gets the
    // other 340 and ends 390 wide.
    ExpectRect(FromTopLeft(grow), {110, 35, 500 - 110, 30});
}

TEST_F(LayoutGroupTest, AGridFillsCellsFromItsCorner)
{
    auto& gridRect = Centered("Grid", nullptr, {}, {400, 400});
    auto& grid = gridRect.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 20});
    grid.SetPadding({5, 0, 7, 0});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Centered("C" + std::to_string(i), &gridRect, {}, {1, 1}));
    Frames(1);
    // Columns are 110 apart and rows 70, so index 4 falls in the second column of the second row,
    // at 115, 77. The cell size replaces the 1x1 the nodes start with.
    ExpectRect(FromTopLeft(*cells[0]), {5, 7, 100, 50});
    ExpectRect(FromTopLeft(*cells[2]), {5 + 220, 7, 100, 50});
    ExpectRect(FromTopLeft(*cells[4]), {5 + 110, 7 + 70, 100, 50});
    // Five cells in three columns make two rows: 7 + 50 + 20 + 50 = 127.
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 7 + 50 + 20 + 50);

    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Frames(1);
    // The block of cells stays against the left padding and just the filling order turns round, so
    // cell 0 takes the place cell 2 had, at 225.
    ExpectRect(FromTopLeft(*cells[0]), {5 + 220, 7, 100, 50});
}

TEST_F(LayoutGroupTest, AFitterSizesALabelToItsTextAndAColumnToItsChildren)
{
    auto& column = Node("Column", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {300, 10});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetPadding({0, 0, 10, 10});
    // The fitter is given the height alone. The width stays with the test and decides where the
    // text wraps.
    column.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto& text = Centered("Text", &column, {}, {10, 10});
    auto& label = text.gameObject().AddComponent<Label>();
    label.SetFontSize(20);
    label.SetText("hello world again"); // 170 wide: one line in 300
    Frames(1);
    // The height depends on the width, so the width must be settled first: the label is stretched
    // to 300, one line is 25 high, and the padding brings the column to 45.
    EXPECT_FLOAT_EQ(text.rect().width, 300);
    EXPECT_FLOAT_EQ(text.rect().height, 25);
    EXPECT_FLOAT_EQ(column.rect().height, 45);
    // Passing the current height back changes the width alone. Three lines of 25 make 75, and the
    // padding makes 95.
    column.SetSizeDelta({100, column.sizeDelta().y}); // now it wraps to three lines
    Frames(1);
    EXPECT_FLOAT_EQ(text.rect().height, 75);
    EXPECT_FLOAT_EQ(column.rect().height, 95);
}

TEST_F(LayoutGroupTest, AFrameWithoutChangesDoesNoLayout)
{
    auto& column = Centered("Column", nullptr, {}, {300, 400});
    column.gameObject().AddComponent<VerticalLayoutGroup>();
    auto& text = Centered("Text", &column, {}, {10, 10});
    auto& label = text.gameObject().AddComponent<Label>();
    label.SetText("x");
    // Frames as the window draws them: pending layout first, then the label's lines.
    const auto drawnFrames = [&](int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Frames(1);
            LayoutRebuilder::RebuildPending();
            (void)label.lines();
        }
    };
    drawnFrames(2);
    // The counter is shared by all layout in the process, so only the difference from this value
    // means anything.
    const long settled = LayoutRebuilder::rebuildCount();
    drawnFrames(10);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);
    // Two changes to one label before the next drawn frame must cost one rebuild, not two.
    label.SetText("y");
    label.SetFontSize(30);
    drawnFrames(1);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled + 1);
    drawnFrames(5);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled + 1);
}

// A column of A (50 high) over B (60 high), and a pin at B's top-left corner.
struct Column
{
    RectTransform* column;
    RectTransform* a;
    RectTransform* b;
    RectTransform* pin;
};

// Read at once after a change, with no frame in between, every kind of read (a rectangle, a
// local, anchored or world position, corners) sees the layout the change makes, down to a node
// the layout does not touch itself; a full layout and a frame afterwards change nothing more.
TEST_F(LayoutGroupTest, AReadRightAfterAChangeSeesTheNewLayout)
{
    struct Case
    {
        const char* name;
        std::function<void(Column&)> change;
        // With no spacing or padding set, this is the sum of the heights above B: 80 once A grows,
        // 30 + 50 when C goes first, 0 when nothing is above it. With its element off, A stays in
        // the column but has no preferred height, so that gives 0 too.
        float top; // B's top below the column's
    };
    const Case cases[] = {
        {"a sibling grows",
         [](Column& c) { c.a->gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(80); }, 80},
        {"a sibling is hidden", [](Column& c) { c.a->gameObject().SetActive(false); }, 0},
        {"the order changes", [](Column& c) { c.b->SetAsFirstSibling(); }, 0},
        {"a sibling is added first", [this](Column& c) { Child(c.column, "C", 100, 30).SetAsFirstSibling(); },
         80},
        {"a sibling moves away", [this](Column& c) { c.a->SetParent(&canvasObject->transform()); }, 0},
        {"a sibling's element is switched off",
         [](Column& c) { c.a->gameObject().GetComponent<LayoutElement>()->SetEnabled(false); }, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Column c;
        c.column = &Centered("Column", nullptr, {}, {300, 400});
        auto& group = c.column->gameObject().AddComponent<VerticalLayoutGroup>();
        group.SetChildForceExpandHeight(false);
        group.SetChildForceExpandWidth(false);
        c.a = &Child(c.column, "A", 100, 50);
        c.b = &Child(c.column, "B", 200, 60);
        // The pin is a child of B, not of the column, so the group does not place it. Its zero
        // size and top-left anchor put it exactly on B's corner, which shows whether B's move
        // reaches further down the tree.
        c.pin = &Node("Pin", c.b, {0, 1}, {0, 1}, {0, 1}, {}, {0, 0});
        Frames(1);
        // Confirms the starting point, so that the change is what moves B. A failure here ends the
        // whole test, not just this case.
        ASSERT_FLOAT_EQ(FromTopLeft(*c.b).y, 50);

        test.change(c);
        // These values are taken before any frame or explicit rebuild, either of which would hide
        // a stale read.
        const Rect b = FromTopLeft(*c.b);
        const float columnTop = c.column->GetWorldCorners()[1].y;
        const Vector3 pin = c.pin->position();
        const Vector2 anchored = c.b->anchoredPosition();
        const Vector3 corner = c.pin->GetWorldCorners()[0];
        EXPECT_FLOAT_EQ(b.y, test.top);
        // World y points up, so a B that starts 80 down has its pin at the column's top minus 80.
        EXPECT_FLOAT_EQ(pin.y, columnTop - test.top);
        EXPECT_FLOAT_EQ(c.b->sizeDelta().y, 60);

        LayoutRebuilder::RebuildPending();
        Frames(1);
        ExpectRect(FromTopLeft(*c.b), b);
        EXPECT_EQ(c.pin->position(), pin);
        EXPECT_EQ(c.b->anchoredPosition(), anchored);
        EXPECT_EQ(c.pin->GetWorldCorners()[0], corner);
        // In the case where A moved to the canvas, destroying the column would leave A behind.
        if (c.a->parent() != c.column)
            GameObject::DestroyImmediate(&c.a->gameObject());
        GameObject::DestroyImmediate(&c.column->gameObject());
    }
}

// Frames that change nothing do no layout, drawn or not; a change nobody reads waits, and the
// first read lays it out once.
TEST_F(LayoutGroupTest, ASteadyFrameDoesNoLayoutAndAChangeWaitsForARead)
{
    auto& column = Centered("Column", nullptr, {}, {300, 400});
    column.gameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    auto& a = Child(&column, "A", 100, 50);
    Frames(1);
    (void)a.rect();
    // Taken after a frame and a read, so the first layout is not counted against the loop.
    const long settled = LayoutRebuilder::rebuildCount();
    for (int i = 0; i < 10; ++i)
    {
        Frames(1);
        LayoutRebuilder::RebuildPending(); // what a drawn frame does first
        (void)a.rect();
        (void)a.position();
    }
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);

    a.gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(80);
    // Nothing reads the geometry during these frames, so the change is still pending after ten of
    // them.
    Frames(10);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);
    // This read carries out the pending layout, so the count must be checked both before and after
    // it.
    EXPECT_FLOAT_EQ(a.rect().height, 80);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled + 1);
    (void)a.rect();
    Frames(1);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled + 1);
}

} // namespace
