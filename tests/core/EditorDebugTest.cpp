/*
 * Checks the static debug helpers for logging and drawing against the one component that switches
 * them on. The fixture records log messages, and each test places the component itself, so calls
 * made without an instance can be tested too. Where debug mode could matter, the tests branch on
 * whether the debug tools were built in, and expect empty results when they were not.
 */
#include "core/EditorDebug.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class EditorDebugTest : public testing_support::EngineFixture
{
protected:
    // The sink captures this fixture and writes to its list, so it must not outlive the fixture.
    // The destructor body restores the old sink before the members are destroyed.
    EditorDebugTest()
    {
        previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view message)
                                         { logged_.emplace_back(level, message); });
    }
    ~EditorDebugTest() override { engine::Log::SetSink(std::move(previous_)); }

    EditorDebug& Place() { return engine::GameObject::Create("EditorDebug").AddComponent<EditorDebug>(); }

    std::vector<std::pair<engine::Log::Level, std::string>> logged_;

private:
    engine::Log::Sink previous_;
};

TEST_F(EditorDebugTest, LogsOnlyInDebugMode)
{
    // The helpers are static and may be called at any time, so a call with no instance has to be
    // silently dropped.
    EditorDebug::LogWarning("before any instance");
    EditorDebug& debug = Place();
    EXPECT_EQ(EditorDebug::Instance(), &debug);
    EXPECT_FALSE(debug.EditorDebugMode()) << "off unless switched on";
    EditorDebug::LogWarning("mode off");
    EXPECT_TRUE(logged_.empty());

    debug.SetEditorDebugMode(true);
    EditorDebug::LogWarning("careful");
    EditorDebug::LogFormat("{0} of {1}", {3, "five"});
    EditorDebug::LogError("broken", debug.gameObject());
    if (!EditorDebug::DebugToolsBuilt)
    {
        EXPECT_FALSE(debug.EditorDebugMode()) << "a build without the debug tools cannot switch it on";
        EXPECT_FALSE(EditorDebug::IsDebugMode());
        EXPECT_TRUE(logged_.empty());
        return;
    }
    // An assertion that ends the test here keeps the indexing below within the list.
    ASSERT_EQ(logged_.size(), 3u);
    EXPECT_EQ(logged_[0], std::make_pair(engine::Log::Level::Warning, std::string("careful")));
    EXPECT_EQ(logged_[1], std::make_pair(engine::Log::Level::Info, std::string("3 of five")));
    // The object passed along with an error shows up as its name in brackets after the message.
    EXPECT_EQ(logged_[2], std::make_pair(engine::Log::Level::Error, std::string("broken (EditorDebug)")));
}

TEST_F(EditorDebugTest, NoDebugModeOnceTheInstanceIsGone)
{
    EditorDebug& debug = Place();
    // The mode is on when the object dies, so a flag left behind by the instance would show up in
    // the checks below.
    debug.SetEditorDebugMode(true);
    engine::GameObject::DestroyImmediate(&debug.gameObject());
    EXPECT_EQ(EditorDebug::Instance(), nullptr);
    EXPECT_FALSE(EditorDebug::IsDebugMode());
    EditorDebug::LogWarning("nobody listens");
    EXPECT_TRUE(logged_.empty());
}

TEST_F(EditorDebugTest, ShapesAreDrawnUntilTheirTimeIsSpent)
{
    EditorDebug& debug = Place();
    // With steps of 0.25 s, the cube's 0.3 s leave 0.05 s after one pass and run out in the
    // second, while the sphere's 1.0 s last for exactly four. Debug mode is never switched on
    // here: shapes are queued without it, unlike lines.
    clock().SetFrameDelta(0.25);
    EditorDebug::DrawSphere({1, 2, 3}, 0.5f, true, 1.0f);
    EditorDebug::DrawCube({0, 0, 0}, {1, 1, 1}, false, 0.3f);
    if (!EditorDebug::DebugToolsBuilt)
    {
        EXPECT_EQ(debug.QueuedShapeCount(), 0u) << "nothing is kept without the debug tools";
        Frames(2);
        EXPECT_TRUE(debug.DrawnShapes().empty());
        return;
    }
    std::vector<std::size_t> drawn;
    for (int frame = 0; frame < 6; ++frame)
    {
        Frames(1);
        drawn.push_back(debug.DrawnShapes().size());
    }
    // The cube goes after its second pass; the sphere is drawn in four passes of 0.25 s.
    EXPECT_EQ(drawn, (std::vector<std::size_t>{2, 2, 1, 1, 0, 0}));
    EXPECT_EQ(debug.QueuedShapeCount(), 0u);
}

TEST_F(EditorDebugTest, LinesOnlyInDebugMode)
{
    EditorDebug& debug = Place();
    EditorDebug::Line({0, 0, 0}, {1, 0, 0}, 1.0f);
    EXPECT_TRUE(debug.Lines().empty());
    debug.SetEditorDebugMode(true);
    // The ray starts at the origin, so its end is (0, 2, 0) whether the second argument is read as
    // a direction or as a point.
    EditorDebug::RayTracer({0, 0, 0}, {0, 2, 0}, 1.0f);
    if (!EditorDebug::DebugToolsBuilt)
    {
        EXPECT_TRUE(debug.Lines().empty());
        return;
    }
    ASSERT_EQ(debug.Lines().size(), 1u);
    EXPECT_EQ(debug.Lines()[0].End, engine::Vector3(0, 2, 0));
    EXPECT_EQ(debug.Lines()[0].Color, EditorDebug::DefaultColor);
}

} // namespace
