#pragma once

#include "engine/Ref.h"
#include "services/AdPresenter.h"

#include <functional>
#include <string>

namespace engine
{
class GameObject;
} // namespace engine

namespace app
{

// The simulated ad in the window: the full-window "UI/SimulatedAd" screen over the game for the
// configured seconds of unscaled time, with a countdown. It takes the focus from the game while it
// is up (the game hears a focus loss, then a regain when it closes) and swallows every touch. The
// focus events go through the main-thread dispatcher, so they never reach the game inside the
// frame's update.
class WindowAdPresenter final : public services::AdPresenter
{
public:
    static constexpr const char* kTemplate = "UI/SimulatedAd";

    WindowAdPresenter() = default;
    ~WindowAdPresenter() override;
    WindowAdPresenter(const WindowAdPresenter&) = delete;
    WindowAdPresenter& operator=(const WindowAdPresenter&) = delete;

    void Present(const std::string& placement, double seconds, std::function<void()> closed) override;
    bool Showing() const { return overlay_.Get() != nullptr; }

private:
    class Countdown;
    // Closes the overlay, gives the focus back and tells the provider.
    void Close();

    engine::Ref<engine::GameObject> overlay_;
    std::function<void()> closed_;
};

} // namespace app
