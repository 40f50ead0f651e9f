/*
 * Places colliders on game objects, moves them through their transforms and checks what overlap
 * queries return and what trigger callbacks are heard. Listener components on the same objects
 * write down the name of the other side, so an assertion compares plain strings. Callbacks arrive
 * while frames run, so a test moves something, calls Frames and then reads the log. Overlap
 * queries and bounds are asked directly, at times with no frame run since the move.
 */
#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

// Keeps what one object heard, in order. It names the other side, so the two logs of a contact
// mirror each other: "enter monster" in the missile's, "enter missile" in the monster's.
struct TriggerLog : Behaviour
{
    std::vector<std::string> seen;
    void OnTriggerEnter2D(Collider2D& other) override
    {
        seen.push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit2D(Collider2D& other) override { seen.push_back("exit " + other.gameObject().name()); }
};

class Physics2DTest : public testing_support::EngineFixture
{
protected:
    // Layer and position are set before the collider is added, so the collider starts out where
    // the test wants it and no later move is needed.
    template <typename C>
    C& Make(const std::string& name, Vector3 at, int layer = 0)
    {
        auto& go = GameObject::Create(name);
        go.SetLayer(layer);
        go.transform().SetPosition(at);
        return go.AddComponent<C>();
    }
};

TEST_F(Physics2DTest, OverlapQueriesFindShapesOnTheMaskInCreationOrder)
{
    Make<CircleCollider2D>("near", {1, 0, 0}, 3);
    Make<BoxCollider2D>("far", {5, 0, 0}, 3);
    Make<BoxCollider2D>("other layer", {0.5f, 0, 0}, 4);
    auto& rotated = Make<BoxCollider2D>("rotated", {0, 3, 0}, 3);
    // Turned by 90 degrees, the 4 by 0.2 bar at height 3 spans y from 1 to 5 and just reaches the
    // query circle of radius 1. Unturned it would begin at 2.9 and be missed, so a hit shows that
    // rotation counts.
    rotated.SetSize({4, 0.2f});
    rotated.transform().SetEulerAngles({0, 0, 90});

    std::array<Collider2D*, 8> hits{};
    // One bit per layer: the query sees layer 3, and the box on layer 4 stays out although it lies
    // inside the circle.
    const int mask = 1 << 3;
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1.0f, hits, mask), 2)
        << "the circle and the upright bar";
    EXPECT_EQ(hits[0]->gameObject().name(), "near");
    EXPECT_EQ(hits[1]->gameObject().name(), "rotated");
    // With no mask given, the box on layer 4 is counted as well.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1.0f, hits), 3);
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({5, 0}, {0.5f, 0.5f}, 45, hits, mask), 1);

    // A radius of 10 reaches all four colliders, but the result is the number written to the
    // buffer, here 1, not the number found.
    std::array<Collider2D*, 1> one{};
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 10.0f, one), 1)
        << "results beyond the buffer are dropped";
}

TEST_F(Physics2DTest, QueriesSeeTransformsMovedThisFrame)
{
    auto& c = Make<CircleCollider2D>("mover", {0, 0, 0});
    std::array<Collider2D*, 2> hits{};
    // No frame runs between this move and the queries, so the queries themselves have to take up
    // the new position, and the old place has to be empty.
    c.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({10, 0}, 0.1f, hits), 1);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.1f, hits), 0);
}

TEST_F(Physics2DTest, TriggersReportEnterAndExitToBothObjects)
{
    auto& trigger = Make<CircleCollider2D>("missile", {-3, 0, 0});
    trigger.isTrigger = true;
    auto& missileLog = trigger.gameObject().AddComponent<TriggerLog>();
    auto& target = Make<BoxCollider2D>("monster", {0, 0, 0});
    auto& targetLog = target.gameObject().AddComponent<TriggerLog>();
    // Ten units away from the other two, so neither log may name it.
    Make<BoxCollider2D>("wall", {0, 10, 0}).gameObject().AddComponent<TriggerLog>();

    Frames(3);
    // Colliders that start apart report nothing.
    EXPECT_TRUE(missileLog.seen.empty());
    trigger.transform().SetPosition({0, 0, 0});
    Frames(3);
    trigger.transform().SetPosition({-3, 0, 0});
    Frames(3);
    EXPECT_EQ(missileLog.seen, (std::vector<std::string>{"enter monster", "exit monster"}));
    EXPECT_EQ(targetLog.seen, (std::vector<std::string>{"enter missile", "exit missile"}));

    trigger.transform().SetPosition({0, 0, 0});
    Frames(3);
    trigger.gameObject().SetActive(false); // hidden: the monster hears the exit, the missile nothing
    Frames(2);                             // contacts are sent after the next fixed step
    EXPECT_EQ(targetLog.seen.back(), "exit missile");
    // Enter, exit and enter were logged before the missile was hidden. A count still at 3 shows
    // that it did not hear its own exit.
    EXPECT_EQ(missileLog.seen.size(), 3u);
}

// Listeners append to one common vector, which shows the order between objects that separate logs
// would lose. "a < b" means that a heard b enter, "a > b" that a heard b exit.
struct SharedTriggerLog : Behaviour
{
    // Must be set before the first contact, since the callbacks write through it, and the vector
    // must live as long as contacts can be reported.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override
    {
        log->push_back(gameObject().name() + " < " + other.gameObject().name());
    }
    void OnTriggerExit2D(Collider2D& other) override
    {
        log->push_back(gameObject().name() + " > " + other.gameObject().name());
    }
};

TEST_F(Physics2DTest, ContactsOfAStepAreHeardInTheOrderTheCollidersWereMade)
{
    std::vector<std::string> log;
    auto listen = [&](Collider2D& c) { c.gameObject().AddComponent<SharedTriggerLog>().log = &log; };
    listen(Make<BoxCollider2D>("monster", {0, 0, 0}));
    std::vector<Collider2D*> missiles;
    for (int i = 0; i < 6; ++i)
    {
        auto& m = Make<CircleCollider2D>("m" + std::to_string(i), {0, 0, 0});
        m.isTrigger = true;
        listen(m);
        missiles.push_back(&m);
    }
    // Scatter them, shuffling the order the physics world files them in, then all hit at once.
    constexpr std::array<float, 6> kAway{40, -25, 7, -60, 90, 3.5f};
    // The second coordinate reads the array backwards: m0 goes to (40, 3.5) and m5 to (3.5, 40),
    // so no two missiles share a place and none is near the monster.
    for (std::size_t i = 0; i < missiles.size(); ++i)
        missiles[i]->transform().SetPosition({kAway[i], kAway[5 - i], 0});
    Frames(2);
    // Drops whatever was heard while the missiles were made and scattered; what follows is the
    // joint hit alone.
    log.clear();
    for (Collider2D* m : missiles)
        m->transform().SetPosition({0.1f, 0, 0});
    Frames(1);
    // Every pair touches (the missiles each other too), pairs go by the colliders' making and
    // in a pair the collider made first hears first.
    std::vector<std::string> names{"monster"};
    for (int i = 0; i < 6; ++i)
        names.push_back("m" + std::to_string(i));
    std::vector<std::string> expected;
    // Seven names give 21 pairs and 42 lines, beginning with "monster < m0", "m0 < monster",
    // "monster < m1".
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            expected.insert(expected.end(), {names[i] + " < " + names[j], names[j] + " < " + names[i]});
    EXPECT_EQ(log, expected);
}

TEST_F(Physics2DTest, SwitchingATriggerWhileTouchingEntersAndExits)
{
    auto& shield = Make<BoxCollider2D>("shield", {0, 0, 0});
    auto& log = shield.gameObject().AddComponent<TriggerLog>();
    auto& target = Make<BoxCollider2D>("monster", {0.2f, 0, 0});
    auto& targetLog = target.gameObject().AddComponent<TriggerLog>();
    Frames(2);
    EXPECT_TRUE(log.seen.empty()) << "two solid colliders";
    // Nothing moves here: changing the flag alone has to turn a silent contact into a reported
    // one, and changing it back has to end it with an exit.
    shield.isTrigger = true;
    Frames(2);
    shield.isTrigger = false;
    Frames(2);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter monster", "exit monster"}));
    EXPECT_EQ(targetLog.seen, (std::vector<std::string>{"enter shield", "exit shield"}));

    // The other side becomes the trigger this time, which gives both a second enter.
    target.isTrigger = true;
    Frames(2);
    shield.isTrigger = true; // trigger to trigger: the contact goes on unheard
    Frames(2);
    // The second exit comes from this parting. Had the change to two triggers been reported, the
    // log would hold more than four entries.
    target.transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"enter monster", "exit monster", "enter monster", "exit monster"}));
}

TEST_F(Physics2DTest, TwoCollidersMovingInTheSameStepMeetAndPartOnce)
{
    auto& missile = Make<CircleCollider2D>("missile", {-3, 0, 0});
    missile.isTrigger = true;
    auto& missileLog = missile.gameObject().AddComponent<TriggerLog>();
    auto& monster = Make<BoxCollider2D>("monster", {3, 0, 0});
    auto& monsterLog = monster.gameObject().AddComponent<TriggerLog>();
    Frames(2);
    // Both colliders change place before the same step, so the pair could be noticed from either
    // side; it still has to be reported once to each.
    missile.transform().SetPosition({-0.1f, 0, 0});
    monster.transform().SetPosition({0.1f, 0, 0});
    Frames(2);
    missile.transform().SetPosition({-0.2f, 0.1f, 0}); // both move on, still touching
    monster.transform().SetPosition({0.2f, -0.1f, 0});
    Frames(2);
    missile.transform().SetPosition({-3, 0, 0});
    monster.transform().SetPosition({3, 0, 0});
    Frames(2);
    EXPECT_EQ(missileLog.seen, (std::vector<std::string>{"enter monster", "exit monster"}));
    EXPECT_EQ(monsterLog.seen, (std::vector<std::string>{"enter missile", "exit missile"}));
}

// Box2D's boxes have a thin skin (a hundredth of a unit here): two boxes that far apart touch.
TEST_F(Physics2DTest, BoxesTouchWithinTheirSkinsWhereverTheyStand)
{
    struct Case
    {
        Vector3 at;
        // Space between the facing edges of the two unit boxes, whose centres end up 1 + gap
        // apart.
        float gap;
        bool touch;
    };
    // Two skins of 0.01 bridge up to 0.02, so a gap of 0.015 touches and 0.03 does not. The same
    // gaps are tried far from the origin, where coordinates are larger and not whole numbers.
    for (const Case& c :
         {Case{{0, 0, 0}, 0.0f, true}, Case{{0, 0, 0}, 0.015f, true}, Case{{0, 0, 0}, 0.03f, false},
          Case{{-40.25f, -7.5f, 0}, 0.015f, true}, Case{{-40.25f, -7.5f, 0}, 0.03f, false}})
    {
        auto& trigger = Make<BoxCollider2D>("hit box", c.at);
        trigger.isTrigger = true;
        auto& log = trigger.gameObject().AddComponent<TriggerLog>();
        // Starts clear of the trigger, so that the contact comes from the move and not from the
        // making.
        auto& target = Make<BoxCollider2D>("monster", c.at + Vector3(3, 0, 0));
        Frames(2);
        target.transform().SetPosition(c.at - Vector3(1 + c.gap, 0, 0)); // from the right to the left
        Frames(2);
        // A touch leaves one enter and no exit; the jump across the trigger itself adds nothing.
        EXPECT_EQ(log.seen.size(), c.touch ? 1u : 0u) << c.at.x << " gap " << c.gap;
        // Both go before the next case, which may stand in the same place and must not meet them.
        GameObject::DestroyImmediate(&trigger.gameObject());
        GameObject::DestroyImmediate(&target.gameObject());
    }
}

TEST_F(Physics2DTest, AColliderRescaledWhileTouchingIsNotEnteredAgain)
{
    auto& trigger = Make<BoxCollider2D>("hit box", {0, 0, 0});
    trigger.isTrigger = true;
    auto& log = trigger.gameObject().AddComponent<TriggerLog>();
    auto& target = Make<BoxCollider2D>("monster", {0.2f, 0, 0});
    Frames(2);
    // The shape changes while the boxes overlap, and they overlap at either scale. Dropping the
    // contact and making it anew would add an exit and a second enter.
    target.transform().SetLocalScale({1.2f, 0.8f, 1}); // a hit squash
    Frames(2);
    target.transform().SetLocalScale({1, 1, 1});
    Frames(2);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter monster"}));
    // The exit shows that the contact was still being followed after both changes of scale.
    target.transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter monster", "exit monster"}));
}

TEST_F(Physics2DTest, ACollidersContactsFollowWhateverMovesIt)
{
    // A trigger on a child of `holder` starts away from a target; one way or another it is
    // brought onto it, then left alone.
    enum class Move
    {
        Parent,
        Self,
        Offset,
        Nothing
    };
    struct Case
    {
        Move move;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {Move::Parent, {"enter target"}},
        {Move::Self, {"enter target"}},
        {Move::Offset, {"enter target"}},
        {Move::Nothing, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.move));
        auto& target = Make<BoxCollider2D>("target", {0, 0, 0});
        auto& holder = GameObject::Create("holder");
        holder.transform().SetPosition({10, 0, 0});
        auto& child = GameObject::Create("child", &holder.transform());
        auto& trigger = child.AddComponent<CircleCollider2D>();
        trigger.isTrigger = true;
        auto& log = child.AddComponent<TriggerLog>();
        Frames(5); // a few fixed steps: the trigger is placed and standing
        ASSERT_TRUE(log.seen.empty());
        // Each of the three ways ends with the circle around the origin: the holder carries its
        // child there, the child goes alone, or the offset shifts the shape by 10 while both
        // transforms stay. The fourth case is the control.
        if (c.move == Move::Parent)
            holder.transform().SetPosition({0, 0, 0});
        else if (c.move == Move::Self)
            child.transform().SetPosition({0, 0, 0});
        else if (c.move == Move::Offset)
            trigger.SetOffset({-10, 0});
        Frames(5);
        // Five frames of standing on the target must still give a single enter.
        EXPECT_EQ(log.seen, c.heard);
        GameObject::DestroyImmediate(&holder);
        GameObject::DestroyImmediate(&target.gameObject());
    }
}

TEST_F(Physics2DTest, ABarTurnedWhileItMovesIsFoundAsItStands)
{
    auto& bar = Make<BoxCollider2D>("bar", {0, 0, 0});
    bar.SetSize({4, 0.2f});
    struct Step
    {
        Vector3 at;
        float angle;
    };
    // Turned in place, moved without turning, then turned back while moving.
    const Step steps[] = {{{0, 0, 0}, 90}, {{10, 0, 0}, 90}, {{20, 0, 0}, 0}, {{30, 0, 0}, 0}};
    std::array<Collider2D*, 2> hits{};
    for (const Step& s : steps)
    {
        SCOPED_TRACE(testing::Message() << s.at.x << " at " << s.angle);
        bar.transform().SetPosition(s.at);
        bar.transform().SetEulerAngles({0, 0, s.angle});
        Frames(1);
        const bool upright = s.angle == 90;
        // The bar reaches 2 units from its centre lengthwise but 0.1 across, so a probe 1.5 away
        // hits along its length and misses across it. Asking both ways catches a bar left at its
        // former angle.
        EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({s.at.x, 1.5f}, 0.1f, hits), upright ? 1 : 0);
        EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({s.at.x + 1.5f, 0}, 0.1f, hits), upright ? 0 : 1);
    }
}

TEST_F(Physics2DTest, BoundsFollowScaleAndRotation)
{
    auto& box = Make<BoxCollider2D>("box", {2, 1, 0});
    box.SetSize({2, 1});
    // A 2 by 1 box at scale 2 is 4 by 2, which gives half sizes of 2 and 1.
    box.transform().SetLocalScale({2, 2, 1});
    Bounds b = box.bounds();
    EXPECT_FLOAT_EQ(b.extents.x, 2.0f);
    EXPECT_FLOAT_EQ(b.extents.y, 1.0f);
    box.transform().SetEulerAngles({0, 0, 90});
    b = box.bounds();
    // The quarter turn swaps the two half sizes; a tolerance is allowed because the sine and
    // cosine of the angle are not exact in floats.
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-4);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-4);
    EXPECT_FLOAT_EQ(b.center.x, 2.0f);
}

TEST_F(Physics2DTest, CollidersComeFromTemplates)
{
    // The template names its component by type, so the engine's types are registered before it is
    // parsed and instantiated.
    ComponentRegistry::RegisterEngineComponents();
    auto loaded = Template::Parse(R"({"name": "Slime", "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 2, "isTrigger": true, "offset": [1, 0]}}]})",
                                  "Templates/Slime");
    ASSERT_TRUE(loaded.value) << loaded.errors.front();
    GameObject& slime = loaded.value->Instantiate();
    auto* circle = slime.GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isTrigger);
    std::array<Collider2D*, 2> hits{};
    // The circle is centred at x = 1 and reaches x = 3, so the probe at 2.9 hits. Without the
    // offset it would end at 2.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({2.9f, 0}, 0.05f, hits), 1) << "radius 2 around the offset";
}

} // namespace
} // namespace engine
