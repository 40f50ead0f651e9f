#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace testing_support
{

// Drives screens the way a player does: everything goes through engine::Input and the event
// system (a click is a press and a release at the widget's centre, hit by a raycast), never
// through a handler. When a click cannot land, the result says why: missing, hidden, covered
// by another widget, masked away, not a raycast target, not interactable.
class UiDriver
{
public:
    explicit UiDriver(engine::Engine& engine) : engine_(engine) {}

    // "Root/Child/Grandchild" from a scene root, hidden objects included; nullptr when absent.
    engine::GameObject* Find(std::string_view path) const;
    std::string PathOf(const engine::GameObject& object) const;

    // The widget's rectangle on screen and its centre.
    engine::Rect ScreenRect(std::string_view path) const;
    engine::Vector2 Center(std::string_view path) const;

    // Success when a press at the centre would reach the widget; otherwise the reason.
    ::testing::AssertionResult CanClick(std::string_view path) const;
    // CanClick, then a press and release there, two frames stepped.
    ::testing::AssertionResult Click(std::string_view path);
    // CanClick, then the pointer goes down at the centre and stays down (one frame stepped), until
    // Release lets it go where it went down (one frame stepped). Held frames are Frames(n).
    ::testing::AssertionResult Press(std::string_view path);
    void Release();
    // Press at a screen point, move in `steps` frames to `to`, release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5);
    ::testing::AssertionResult DragWidget(std::string_view path, engine::Vector2 delta, int steps = 5);
    void Tap(engine::Vector2 screen);
    void Scroll(engine::Vector2 screen, engine::Vector2 delta);
    void BackKey();

    // The plain text of the label on the object (or the first below it); empty when none. A shown
    // label whose text is set but whose box holds no line of it is a test failure naming it.
    std::string Text(std::string_view path) const;
    // What that label draws: its laid-out lines, joined by '\n' (a cut line ends in "…").
    std::string DrawnText(std::string_view path) const;
    // Success when that label's text is set and drawn whole (on as many lines as it takes).
    ::testing::AssertionResult DrawsWhole(std::string_view path) const;
    // The screen rectangle that label's drawn lines cover (empty when it draws none).
    engine::Rect DrawnTextRect(std::string_view path) const;
    // Shown: active in the hierarchy, a drawn graphic on it or below with some alpha, inside its
    // masks and on screen. A shown label below it that is set but draws no line is a test failure.
    bool IsVisible(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;

    void Frames(int n) { engine_.RunFrames(n); }

private:
    engine::Engine& engine_;
    engine::Vector2 pressedAt_;
};

} // namespace testing_support
