/*
 * Checks that a transform's world pose stays right after changes anywhere above it, and that a
 * turn about z alone equals the composed one bit for bit. The table test builds a fresh tree for
 * each case, reads its world values, applies the change and then reads the leaf again, both from
 * local to world and back. A second test adds a child under a parent whose pose has already been
 * read.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "support/EngineFixture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

// A small tree: root (1,0,0) > middle (0,2,0) > leaf (0,0,3), and a second root at (0,5,0).
struct Tree
{
    // The order of these members matters: they are initialised as declared, and middle needs
    // root's transform while leaf needs middle's. Tree holds only references and destroys nothing.
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root.transform());
    GameObject& leaf = GameObject::Create("leaf", &middle.transform());
    GameObject& other = GameObject::Create("other");

    Tree()
    {
        root.transform().SetLocalPosition({1, 0, 0});
        middle.transform().SetLocalPosition({0, 2, 0});
        leaf.transform().SetLocalPosition({0, 0, 3});
        other.transform().SetLocalPosition({0, 5, 0});
    }
    Transform& R() { return root.transform(); }
    Transform& M() { return middle.transform(); }
    Transform& L() { return leaf.transform(); }
    Transform& O() { return other.transform(); }
};

// leafPosition and leafScale are the world values expected once change has run; a case that leaves
// the scale alone relies on the default of one.
struct PoseCase
{
    const char* name;
    std::function<void(Tree&)> change;
    Vector3 leafPosition;
    Vector3 leafScale = Vector3::one();
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class WorldPose : public testing_support::EngineFixture
{
};

// Every world value has been read once before the change, so a kept pose that missed a change
// would show here.
TEST_F(WorldPose, ChildrenFollowEveryChangeAboveThem)
{
    const PoseCase cases[] = {
        {"moving the root",
         [](Tree& t) {
             t.R().SetPosition({10, 0, 0});
         },
         {10, 2, 3}},
        {"moving the middle locally",
         [](Tree& t) {
             t.M().SetLocalPosition({0, 4, 0});
         },
         {1, 4, 3}},
        {"scaling the middle",
         [](Tree& t) {
             // The middle's own scale does not move the middle, only what hangs below it: the
             // leaf's local z of 3 becomes 6 while y stays 2.
             t.M().SetLocalScale({2, 2, 2});
         },
         {1, 2, 6},
         {2, 2, 2}},
        {"rotating the root a quarter turn",
         [](Tree& t) {
             // The middle's offset (0,2,0) turns to (-2,0,0), so with the root at x = 1 the leaf
             // lands at x = -1; its z lies along the axis and stays 3.
             t.R().SetLocalRotation(Quaternion::Euler({0, 0, 90}));
         },
         {-1, 0, 3}},
        {"turning the root a quarter turn and back",
         [](Tree& t)
         {
             t.R().SetLocalRotation(Quaternion::Euler({0, 0, 90}));
             (void)t.L().InverseTransformPoint({0, 0, 0});
             // The read above happens in the turned pose, so an inverse kept from it must be
             // dropped when the root turns back.
             t.R().SetLocalRotation(Quaternion::identity());
         },
         {1, 2, 3}},
        {"reparenting the middle with its local values",
         [](Tree& t) { t.M().SetParent(&t.O(), false); },
         {0, 7, 3}},
        {"reparenting the middle in place, then moving its new parent",
         [](Tree& t)
         {
             // Keeps the world pose: the middle at (1,2,0) becomes local (1,-3,0) under other at y
             // = 5, so moving other to y = 15 puts the leaf at 15 - 3 = 12.
             t.M().SetParent(&t.O());
             (void)t.L().position();
             t.O().SetPosition({0, 15, 0});
         },
         {1, 12, 3}},
        {"moving the root while the middle is inactive",
         [](Tree& t)
         {
             t.middle.SetActive(false);
             t.R().SetPosition({10, 0, 0});
             t.middle.SetActive(true);
         },
         {10, 2, 3}},
        {"moving the root while the whole tree is inactive",
         [](Tree& t)
         {
             t.root.SetActive(false);
             t.R().Translate({0, 0, 1});
         },
         {1, 2, 4}},
        {"detaching the leaf, then moving the root",
         [](Tree& t)
         {
             t.L().SetParent(nullptr);
             t.R().SetPosition({10, 0, 0});
         },
         {1, 2, 3}},
        {"placing the leaf in the world, then moving the root",
         [](Tree& t)
         {
             t.R().SetPosition({10, 0, 0});
             // With the middle at (10,2,0), the world origin is local (-10,-2,0), so one more step
             // of the root carries the leaf to (1,0,0).
             t.L().SetPosition({0, 0, 0});
             (void)t.L().position();
             t.R().Translate({1, 0, 0});
         },
         {1, 0, 0}},
        {"moving the root after only the middle was read again",
         [](Tree& t)
         {
             t.R().SetPosition({10, 0, 0});
             (void)t.M().position();
             // The leaf was not read after the first move, so it is still out of date while the
             // middle is fresh; this second move must reach it all the same.
             t.R().SetPosition({20, 0, 0});
         },
         {20, 2, 3}},
    };
    for (const PoseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tree tree;
        ExpectNear(tree.L().position(), {1, 2, 3}, "before");
        ExpectNear(tree.M().position(), {1, 2, 0}, "before");
        ExpectNear(tree.L().InverseTransformPoint({2, 3, 4}), {1, 1, 1}, "before, into the leaf");
        c.change(tree);
        ExpectNear(tree.L().position(), c.leafPosition, "leaf position");
        ExpectNear(tree.L().lossyScale(), c.leafScale, "leaf scale");
        ExpectNear(tree.L().TransformPoint({0, 0, 0}), c.leafPosition, "leaf origin");
        ExpectNear(tree.L().InverseTransformPoint(c.leafPosition), {0, 0, 0}, "back to the leaf");
        // The origin alone hides errors in rotation and scale, since neither moves it; an offset
        // point shows them.
        ExpectNear(tree.L().InverseTransformPoint(tree.L().TransformPoint({1, 1, 1})), {1, 1, 1},
                   "there and back off the leaf's origin");
    }
}

TEST_F(WorldPose, AChildMadeUnderAMovedParentStartsFromItsParent)
{
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({3, 0, 0});
    (void)parent.transform().position();
    auto& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 1, 0});
    ExpectNear(child.transform().position(), {3, 1, 0}, "child");
    parent.transform().SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    // The child's offset (0,1,0) turns to (-1,0,0), and 3 - 1 = 2.
    ExpectNear(child.transform().position(), {2, 0, 0}, "after a quarter turn");
    ExpectNear(child.transform().eulerAngles(), {0, 0, 90}, "rotation follows");
}

// A turn about z alone is made without the two identity factors; it must come out as the full
// composition to the bit, or placements read back from it would drift.
TEST(EulerTurn, AboutZAloneIsExactlyTheComposedTurn)
{
    for (const float z : {0.0f, -0.0f, 1e-7f, 30.0f, -45.5f, 90.0f, 180.0f, -270.0f, 359.999f, 1080.0f})
    {
        const Quaternion composed = Quaternion::AngleAxis(0.0f, {0, 1, 0}) *
                                    Quaternion::AngleAxis(0.0f, {1, 0, 0}) *
                                    Quaternion::AngleAxis(z, {0, 0, 1});
        const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, z);
        // Comparing bytes tells 0.0 from -0.0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&turn, &composed, sizeof turn), 0) << "z = " << z;
    }
}

} // namespace
} // namespace engine
