/*
 * Drives whole frames of the engine with a manual clock and checks which hooks run, in what order
 * and for which objects. Behaviours defined here write their hooks into one shared log, which a
 * test clears just before the step it measures and then compares with the expected sequence. The
 * cases cover fixed steps, switching objects and components off and on, destruction in the middle
 * of a frame, focus and quit messages, and hooks that throw. A few tests look at references,
 * lookups and transforms instead.
 */
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{
namespace
{

// Shared by the tests of this file, since the hooks have no other way to report. Whatever is left
// in it shows up in the next comparison, so it is cleared before each measured step.
std::vector<std::string> gLog;

// Records every hook with its tag.
class Recorder : public Behaviour
{
public:
    explicit Recorder(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
    // Lower values run earlier; components with equal values keep the order in which they were
    // created.
    int ExecutionOrder() const override { return order_; }

protected:
    void Awake() override { gLog.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gLog.push_back(tag_ + ".OnEnable"); }
    void Start() override { gLog.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { gLog.push_back(tag_ + ".Fixed"); }
    void Update() override { gLog.push_back(tag_ + ".Update"); }
    void LateUpdate() override { gLog.push_back(tag_ + ".Late"); }
    void OnDisable() override { gLog.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
    int order_;
};

// Clears the log before each test body, so entries from an earlier test cannot leak in.
class FrameOrder : public testing_support::EngineFixture
{
protected:
    FrameOrder() { gLog.clear(); }
};

TEST_F(FrameOrder, PhasesRunInOrderWithExecutionOrderThenCreationOrder)
{
    // The frame is as long as one fixed step, so each component gets its fixed hook exactly once.
    clock().SetFrameDelta(0.02);
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>("late", 10);
    go.AddComponent<Recorder>("b");
    go.AddComponent<Recorder>("first", -5);
    go.AddComponent<Recorder>("c");
    // Awake and OnEnable have already run while the components were added; the clear leaves them
    // out of the comparison.
    gLog.clear();
    Frames(1);
    const std::vector<std::string> expected = {
        "first.Start",  "b.Start",  "c.Start",  "late.Start",  // before the first fixed step
        "first.Fixed",  "b.Fixed",  "c.Fixed",  "late.Fixed",  //
        "first.Update", "b.Update", "c.Update", "late.Update", //
        "first.Late",   "b.Late",   "c.Late",   "late.Late"};
    EXPECT_EQ(gLog, expected);
}

TEST(FixedStep, FollowsTheAccumulatedScaledTime)
{
    struct Frame
    {
        double delta;
        float scale;
        int fixedSteps;
    };
    // 0.02 s steps: at 60 fps five frames out of six carry one; a 0.05 s frame carries two
    // and leaves 0.01 s for the next; time scale 0 stops them; a 0.3 s frame is capped at 8
    // steps and the backlog is dropped, so the next frame starts clean.
    const std::vector<std::vector<Frame>> runs = {
        {{1.0 / 60, 1, 0},
         {1.0 / 60, 1, 1},
         {1.0 / 60, 1, 1},
         {1.0 / 60, 1, 1},
         {1.0 / 60, 1, 1},
         {1.0 / 60, 1, 1},
         {1.0 / 60, 1, 0}},
        {{0.05, 1, 2}, {0.01, 1, 1}},
        {{0.02, 0, 0}, {0.02, 0.5f, 0}, {0.02, 0.5f, 1}},
        {{0.3, 1, 8}, {0.01, 1, 0}, {0.01, 1, 1}},
    };
    // In the third run the scale of 0 adds nothing, then each frame at half speed adds 0.01 s, so
    // the step comes with the second of them. In the last run 0.3 s would be 15 steps; 8 run, and
    // had the other 7 been kept, the next frame would not show 0.
    for (const auto& run : runs)
    {
        auto clockOwner = std::make_unique<ManualClock>();
        // Taken before the pointer is moved into the engine, so the test can still set the delta
        // of the clock the engine now owns.
        ManualClock& clock = *clockOwner;
        // A new engine for each run starts with no accumulated time, so the remainder of one run
        // cannot add a step to the next.
        Engine engine(std::move(clockOwner));
        GameObject::Create("a").AddComponent<Recorder>("r");
        for (const Frame& f : run)
        {
            clock.SetFrameDelta(f.delta);
            Time::SetTimeScale(f.scale);
            gLog.clear();
            engine.Tick();
            EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r.Fixed"), f.fixedSteps)
                << "delta " << f.delta << " scale " << f.scale << " at frame " << Time::frameCount();
        }
    }
}

TEST_F(FrameOrder, FixedStepSeesTheFixedDeltaAndUpdateTheFrameDelta)
{
    struct Probe : Behaviour
    {
        // A hook that never runs leaves -1 behind, which neither expected delta matches.
        float fixedDelta = -1, updateDelta = -1;
        void FixedUpdate() override { fixedDelta = Time::deltaTime(); }
        void Update() override { updateDelta = Time::deltaTime(); }
    };
    // Two fixed steps fit into this frame, and both overwrite the same field, so the check sees
    // the value of the last one.
    clock().SetFrameDelta(0.05);
    auto& p = GameObject::Create("p").AddComponent<Probe>();
    Frames(1);
    EXPECT_FLOAT_EQ(p.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(p.updateDelta, 0.05f);
}

TEST_F(FrameOrder, ActivationHooksFollowTheHierarchy)
{
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // Created below an inactive parent, the child is active itself but not in the hierarchy. Its
    // hooks wait until the parent is switched on, Awake included.
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(gLog.empty()) << "no hooks while hidden";
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    gLog.clear();
    Frames(1);
    EXPECT_EQ(gLog.front(), "c.Start");

    gLog.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake and Start only once";

    gLog.clear();
    auto& r = *child.GetComponent<Recorder>();
    // Disabling only the component gives the same OnDisable as hiding the object, and it comes at
    // once rather than in the next frame. The object stays active.
    r.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnDisable"})) << "a disabled behaviour gets no updates";
}

TEST_F(FrameOrder, ObjectsSwitchedOffAndOnKeepTheirPlaceInTheFrame)
{
    struct Case
    {
        int switchedOff; // a few or most of them
        int framesOff;
        bool destroyOne; // one of the switched-off objects is destroyed meanwhile
    };
    const Case cases[] = {{1, 1, false}, {3, 4, true}, {50, 1, false}, {50, 3, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.switchedOff << " off for " << c.framesOff << " frames");
        std::vector<GameObject*> objects;
        for (int i = 0; i < 60; ++i)
        {
            objects.push_back(&GameObject::Create("o"));
            objects.back()->AddComponent<Recorder>("o" + std::to_string(i));
        }
        Frames(1);
        // The indices are spread over the 60 objects: 3 switched off gives 0, 20 and 40, while 50
        // gives 0 to 4, then 6 and so on. With at most 60 they never repeat, and object 0 is among
        // them in every case, which the check on o0 needs.
        for (int i = 0; i < c.switchedOff; ++i)
            objects[static_cast<std::size_t>(i * 60 / c.switchedOff)]->SetActive(false);
        gLog.clear();
        Frames(c.framesOff);
        EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "o0.Update"), 0) << "no updates while off";
        // From here objects[0] may point to a destroyed object, so the loops below start at 1 in
        // that case.
        if (c.destroyOne)
            GameObject::DestroyImmediate(objects[0]);
        // Back on in the reverse order: the frame order stays the order of creation.
        for (int i = c.switchedOff - 1; i >= (c.destroyOne ? 1 : 0); --i)
            objects[static_cast<std::size_t>(i * 60 / c.switchedOff)]->SetActive(true);
        gLog.clear();
        Frames(1);
        std::vector<std::string> updates, expected;
        for (const std::string& entry : gLog)
            if (entry.ends_with(".Update"))
                updates.push_back(entry);
        for (int i = c.destroyOne ? 1 : 0; i < 60; ++i)
            expected.push_back("o" + std::to_string(i) + ".Update");
        EXPECT_EQ(updates, expected);
        // The next case uses the same tags again, so objects left alive would log each update
        // twice.
        for (std::size_t i = c.destroyOne ? 1 : 0; i < objects.size(); ++i)
            GameObject::DestroyImmediate(objects[i]);
    }
}

TEST_F(FrameOrder, SwitchingObjectsOffAndOnDuringTheUpdatesSkipsNoOtherAndRunsNoneTwice)
{
    // Object `actor` switches `target` off (or, when it is off, on) in its Update.
    struct Switcher : Behaviour
    {
        // Set on the actor only; the others find it empty and just log their update.
        Ref<GameObject> target;
        void Update() override
        {
            gLog.push_back(gameObject().name() + ".Update");
            if (GameObject* t = target.Get())
                t->SetActive(!t->activeSelf());
        }
    };
    struct Case
    {
        int actor, target;
        bool targetOff; // off before the frame, switched on by the actor
        std::vector<int> updated;
    };
    const Case cases[] = {
        {0, 0, false, {0, 1, 2, 3}}, // the first switches itself off: the second still runs
        {2, 2, false, {0, 1, 2, 3}}, // one in the middle switches itself off
        {3, 3, false, {0, 1, 2, 3}}, // the last
        {2, 0, false, {0, 1, 2, 3}}, // one already run
        {1, 3, false, {0, 1, 2}},    // one still to come does not run
        {1, 3, true, {0, 1, 2, 3}},  // one switched on ahead of the walk runs this frame
        {2, 0, true, {1, 2, 3}},     // one switched on behind it waits for the next frame
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.actor << " switches " << c.target);
        std::vector<GameObject*> objects;
        std::vector<Switcher*> switchers;
        for (int i = 0; i < 4; ++i)
        {
            objects.push_back(&GameObject::Create(std::to_string(i)));
            switchers.push_back(&objects.back()->AddComponent<Switcher>());
        }
        // Runs before any target is set, so nobody switches anything and every object has had its
        // first frame before the measured one.
        Frames(1);
        if (c.targetOff)
            objects[static_cast<std::size_t>(c.target)]->SetActive(false);
        // Assigned only now, because a target set earlier would already be switched in the frame
        // above, and the measured frame would switch it back.
        switchers[static_cast<std::size_t>(c.actor)]->target = objects[static_cast<std::size_t>(c.target)];
        gLog.clear();
        Frames(1);
        std::vector<std::string> expected;
        for (int i : c.updated)
            expected.push_back(std::to_string(i) + ".Update");
        // A Switcher logs nothing but its update, so the whole log can be compared without
        // filtering.
        EXPECT_EQ(gLog, expected);
        for (GameObject* o : objects)
            GameObject::DestroyImmediate(o);
    }
}

TEST_F(FrameOrder, DestroyTakesEffectAtTheEndOfTheFrame)
{
    auto& go = GameObject::Create("doomed");
    auto& child = GameObject::Create("child", &go.transform());
    // The recorder sits on the child, while the parent is the one destroyed, so the test also
    // shows that the destruction reaches the children.
    child.AddComponent<Recorder>("c");
    Ref<GameObject> ref = &go;
    Ref<Recorder> childRef = child.GetComponent<Recorder>();
    Frames(1);
    gLog.clear();

    GameObject::Destroy(&go);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // Only the last two entries are compared: hooks the child still gets in this frame come before
    // them.
    const std::vector<std::string> tail(gLog.end() - 2, gLog.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(FrameOrder, DestroyImmediateDuringUpdateSkipsTheVictim)
{
    struct Killer : Behaviour
    {
        Ref<GameObject> victim;
        void Update() override { GameObject::DestroyImmediate(victim.Get()); }
    };
    // Created before the victim and with the same execution order, so its update comes first and
    // the victim is destroyed before its own turn.
    auto& killer = GameObject::Create("killer").AddComponent<Killer>();
    auto& victim = GameObject::Create("victim");
    victim.AddComponent<Recorder>("v");
    killer.victim = &victim;
    Frames(1);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "v.Update"), 0);
    // The destruction hooks ran inside the call and nothing followed them, neither an update nor a
    // late update.
    EXPECT_EQ(gLog.back(), "v.OnDestroy");
}

TEST_F(FrameOrder, AComponentDestroyedOnItsOwnDuringUpdateLeavesTheFrameAtOnce)
{
    struct Killer : Behaviour
    {
        Ref<Recorder> victim;
        // In the second frame the victim is already gone, so Get gives null and that is what
        // DestroyImmediate receives.
        void Update() override { GameObject::DestroyImmediate(victim.Get()); }
    };
    auto& killer = GameObject::Create("killer").AddComponent<Killer>();
    auto& victim = GameObject::Create("victim");
    killer.victim = &victim.AddComponent<Recorder>("v");
    victim.AddComponent<Recorder>("w");
    gLog.clear();
    Frames(2);
    // The clock is left at its default delta here, so the number of fixed steps is not part of
    // what is tested. Start entries are dropped as well, which leaves the updates and the hooks of
    // the destruction.
    std::erase_if(gLog, [](const std::string& e) { return e.ends_with(".Start") || e.ends_with(".Fixed"); });
    // The first frame gives the two closing hooks of v, called from the killer's update, and then
    // w.Update and w.Late. The second frame adds only the pair of w.
    EXPECT_EQ(gLog, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy", "w.Update", "w.Late", "w.Update",
                                              "w.Late"}))
        << "its neighbour goes on";
}

TEST_F(FrameOrder, FocusAndQuitReachTheStartedComponentsOfBothScenesByExecutionOrder)
{
    // Hears focus and quit; on focus it may destroy another listener's object.
    struct Listener : Behaviour
    {
        Listener(std::string tag, int order) : tag(std::move(tag)), order(order) {}
        int ExecutionOrder() const override { return order; }
        void OnApplicationFocus(bool focus) override
        {
            gLog.push_back(tag + (focus ? ".Focus" : ".Blur"));
            // Empty on all listeners but one, and on that one it empties itself once the object is
            // destroyed.
            if (GameObject* v = victim.Get())
                GameObject::DestroyImmediate(v);
        }
        void OnApplicationQuit() override { gLog.push_back(tag + ".Quit"); }
        std::string tag;
        int order;
        Ref<GameObject> victim;
    };
    auto& root = GameObject::Create("root");
    root.AddComponent<Listener>("root", 0);
    GameObject::Create("child", &root.transform()).AddComponent<Listener>("child", -1);
    auto& kept = GameObject::Create("kept");
    // Moves the object into the scene that survives loading, so the messages have two scenes to
    // reach.
    GameObject::DontDestroyOnLoad(kept);
    auto& keeper = kept.AddComponent<Listener>("kept", 0);
    auto& hidden = GameObject::Create("hidden", &root.transform());
    hidden.AddComponent<Listener>("hidden", 0);
    hidden.SetActive(false);
    // A second listener on the root, whose object is active; only the component is disabled,
    // unlike the hidden one, whose object is switched off.
    root.AddComponent<Listener>("off", 0).SetEnabled(false);
    auto& doomed = GameObject::Create("doomed");
    // Order 5 puts it behind the keeper, which destroys it while the focus message is still being
    // delivered. It must therefore get neither message.
    doomed.AddComponent<Listener>("doomed", 5);
    // Lets the listeners present so far run their Start; without it they would be passed over just
    // like the new one.
    Frames(1);
    GameObject::Create("new").AddComponent<Listener>("new", 0); // its Start has not run yet
    keeper.victim = &doomed;
    gLog.clear();
    engine().SendApplicationFocus(false);
    engine().SendApplicationQuit();
    // The child leads because of its order of -1, although its parent was created first. Root and
    // kept share order 0. The hidden, disabled, destroyed and not yet started listeners are all
    // absent.
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.Blur", "root.Blur", "kept.Blur", "child.Quit",
                                              "root.Quit", "kept.Quit"}));
}

TEST_F(FrameOrder, RefDoesNotAnswerForAReusedSlot)
{
    Ref<GameObject> old = &GameObject::Create("first");
    GameObject::DestroyImmediate(old.Get());
    // Created right after the destruction, so it may take over the freed slot. The old reference
    // must stay empty even then.
    auto& second = GameObject::Create("second");
    EXPECT_FALSE(old);
    EXPECT_NE(old.Get(), &second);
}

TEST_F(FrameOrder, LookupsByPathIndexAndType)
{
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", &root.transform());
    auto& b = GameObject::Create("B", &a.transform());
    auto& hidden = GameObject::Create("Hidden", &root.transform());
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("h");
    b.AddComponent<Recorder>("b");

    EXPECT_EQ(root.transform().Find("A/B"), &b.transform());
    EXPECT_EQ(root.transform().Find("A/Missing"), nullptr);
    EXPECT_EQ(&root.transform().GetChild(1), &hidden.transform());
    EXPECT_EQ(root.transform().Find("Hidden"), &hidden.transform()) << "paths include inactive children";
    EXPECT_EQ(GameObject::Find("B"), &b);
    // A name with slashes is followed from a root object, while a bare name also finds an object
    // deeper down, as B above.
    EXPECT_EQ(GameObject::Find("Root/A/B"), &b);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "scene-wide find sees active objects only";

    // By default only the component on the active B counts; passing true adds the one on the
    // inactive Hidden.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search begins with the object itself, so B gets its own transform and not that of A.
    EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.transform());
}

TEST_F(FrameOrder, SetParentKeepsTheWorldPosition)
{
    auto& parent = GameObject::Create("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = GameObject::Create("c");
    child.transform().SetPosition({12, 4, 0});
    child.transform().SetParent(&parent.transform());
    // The local position is the distance to the parent divided by its scale: (12 - 10) / 2 = 1 and
    // (4 - 0) / 2 = 2.
    EXPECT_FLOAT_EQ(child.transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(child.transform().position().x, 12.0f);
    // With false the local position is kept instead, so the local x of 1 becomes the world x and
    // the child jumps from 12 to 1.
    child.transform().SetParent(nullptr, false);
    EXPECT_FLOAT_EQ(child.transform().position().x, 1.0f);
}

TEST_F(FrameOrder, AnExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    struct Thrower : Behaviour
    {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t").AddComponent<Thrower>();
    // Created after the thrower, so its hooks come later in the same frame and show that the frame
    // was not cut short.
    GameObject::Create("r").AddComponent<Recorder>("r");
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors, so it must not stay installed once this test
    // returns. The old one is kept to be put back.
    auto previous = Log::SetSink(
        [&](Log::Level l, std::string_view m)
        {
            if (l == Log::Level::Error)
                errors.emplace_back(m);
        });
    Frames(1);
    // Comes before the ASSERT below, which leaves the function when it fails and would otherwise
    // skip the restore.
    Log::SetSink(std::move(previous));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(std::find(gLog.begin(), gLog.end(), "r.Late"), gLog.end());
}

} // namespace
} // namespace engine
