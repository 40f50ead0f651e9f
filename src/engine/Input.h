#pragma once

#include "engine/Rect.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class TouchPhase : std::uint8_t
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One pointer this frame: the mouse is finger 0; touches keep their own ids.
// Positions are screen pixels with the origin at the bottom left.
struct Touch
{
    std::int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Back-end bookkeeping: released in the frame it began, so it ends next frame.
    bool releaseQueued = false;
};

// The frame's pointer and key state. A back end (the SDL window, or a test driver) feeds it
// between frames; readers see a stable picture for the whole frame. Ended and cancelled
// pointers are reported for one frame, then dropped.
class Input
{
public:
    // Feeding, between frames.
    static void PointerDown(std::int32_t fingerId, Vector2 position);
    static void PointerMove(std::int32_t fingerId, Vector2 position);
    static void PointerUp(std::int32_t fingerId, Vector2 position);
    static void PointerCancel(std::int32_t fingerId);
    static void BackKey();
    // Typed text (UTF-8) and presses of the erase key, for the focused text field.
    static void TypeText(std::string_view utf8);
    static void EraseKey();
    // A wheel turn over a screen point (positive y: away from the player).
    static void Scroll(Vector2 position, Vector2 delta);
    static void SetScreenSize(int width, int height);
    // The pixels at the screen's edges the device keeps for itself (a notch, rounded corners, a
    // home bar); the screens and the cameras fit the rest.
    struct Inset
    {
        float top = 0.0f, right = 0.0f, bottom = 0.0f, left = 0.0f;
    };
    static void SetSafeAreaInset(Inset inset) { safeAreaInset_ = inset; }

    // Reading, during a frame.
    static const std::vector<Touch>& touches() { return touches_; }
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static const Touch* GetTouch(std::int32_t fingerId);
    static bool backKeyDown() { return backKeyDown_; }
    static const std::string& typedText() { return typed_; }
    static int erasePresses() { return erases_; }
    static Vector2 scrollDelta() { return scrollDelta_; }
    static Vector2 scrollPosition() { return scrollPosition_; }
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static Inset safeAreaInset() { return safeAreaInset_; }
    // The screen less the inset, origin bottom left; an inset larger than the screen leaves nothing.
    static Rect safeArea();

    // Called by the engine at the start of each frame: moves fed input into the frame's view.
    static void BeginFrame();
    static void Reset();

private:
    static Touch* Find(std::vector<Touch>& list, std::int32_t fingerId);

    static std::vector<Touch> touches_;
    static std::vector<Touch> pending_;
    static bool backKeyDown_;
    static bool backKeyPending_;
    static std::string typed_;
    static std::string typedPending_;
    static int erases_;
    static int erasesPending_;
    static Vector2 scrollDelta_;
    static Vector2 scrollPosition_;
    static Vector2 scrollPending_;
    static int screenWidth_;
    static int screenHeight_;
    static Inset safeAreaInset_;
};

} // namespace engine
