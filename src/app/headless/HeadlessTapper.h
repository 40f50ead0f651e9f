#pragma once

#include "engine/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Engine;
class GameObject;
} // namespace engine

namespace app
{

// The headless run's player: each frame it looks for the first of its buttons that a tap would
// reach (a raycast at its centre through the event system, as a finger would) and taps it with
// engine::Input pointer events, so the run goes through the consent, the sign-in, the title, the
// narration and the opening by itself.
class HeadlessTapper
{
public:
    explicit HeadlessTapper(std::vector<std::string> paths);

    // The title's and the opening's buttons, in the order a first start meets them; at the sign-in
    // choice the guest's or the game services' button.
    static HeadlessTapper BootChain(bool gameServicesSignIn);
    // Call before each frame: finishes a tap under way or starts the next one.
    void Step();
    // The number of taps so far.
    int Taps() const { return taps_; }
    // A tap reaches the object at `path` now.
    static bool CanTap(std::string_view path);
    // The object at `path` is shown and takes taps, but something over it would take this one.
    static bool Covered(std::string_view path);
    // Pressing there now would reach it: the pointer goes down this frame and up the next.
    bool TapNow(std::string_view path);
    // A tap is under way (the pointer is down until the next Step).
    bool Busy() const { return down_; }
    // The centre of a laid-out object on the screen.
    static engine::Vector2 CenterOf(const engine::GameObject& object);

private:
    static engine::GameObject* Find(std::string_view path);
    // What a tap on `object` works on, when it is shown and interactable.
    static engine::GameObject* TapTarget(engine::GameObject* object);
    // Where a tap at `path` goes when it would reach it now: the object's centre.
    static std::optional<engine::Vector2> Reach(std::string_view path);

    std::vector<std::string> paths_;
    bool down_ = false;
    // The object under the finger while it is down.
    std::string target_;
    float x_ = 0;
    float y_ = 0;
    int taps_ = 0;
    int wait_ = 0;
};

} // namespace app
