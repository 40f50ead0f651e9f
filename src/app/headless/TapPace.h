#pragma once

#include <string_view>

namespace app
{

class HeadlessTapper;

// The pace of a move's visit through its screens: a tap is let land for a few frames, and a step
// that waits for its tap gives up after its patience.
class TapPace
{
public:
    explicit TapPace(int patience) : patience_(patience) {}

    // The last tap is still landing: this frame goes by.
    bool Landing();
    // Taps `path` once a tap reaches it, then lets it land for `frames`; false while it cannot.
    bool Tap(HeadlessTapper& tapper, std::string_view path, int frames = 3);
    // A new step, with its patience whole.
    void NewStep() { spent_ = 0; }
    // One more frame of the step; true once it has waited past its patience.
    bool Exhausted() { return ++spent_ > patience_; }

private:
    int patience_;
    int wait_ = 0;
    int spent_ = 0;
};

} // namespace app
