#pragma once

#include <functional>
#include <string>

namespace services
{

// Shows a simulated ad to the player: the window draws a full-window overlay for `seconds` and
// takes the focus from the game meanwhile; a headless run closes it at once. `closed` runs on the
// main thread once the ad is gone.
class AdPresenter
{
public:
    virtual ~AdPresenter() = default;
    virtual void Present(const std::string& placement, double seconds, std::function<void()> closed) = 0;
};

} // namespace services
