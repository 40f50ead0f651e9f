#pragma once

#include "app/HeadlessMove.h"
#include "app/TapPace.h"

#include <string>

namespace app
{

// Plays the library board now and then while it has tools: opens the library from the menu and
// the hub, taps a few standing blocks with the voidness tool, takes the next floor once it opens,
// then closes the library and the hub.
class LibraryMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    enum class Phase
    {
        Idle,
        Hub,
        Play,
        Closing,
    };
    bool Due() const;
    void Next(Phase phase);

    Phase phase_ = Phase::Idle;
    // A step waits at most 600 frames for its tap.
    TapPace pace_{600};
    int tapsLeft_ = 0;
    double lastVisit_ = -1.0;
    int blocks_ = 0;
    int floors_ = 0;
};

} // namespace app
