#pragma once

#include "app/headless/HeadlessMove.h"
#include "app/headless/TapPace.h"

#include <string>
#include <vector>

namespace app
{

// A move that visits one of the extension hub's screens now and then: the hub from the menu bar,
// the screen's entry on it, the move's own steps there, then out again through what the visit
// opened (innermost first) and the hub's own exit.
class HubVisitMove : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) final;

protected:
    // A button the way out taps while it can, and the frames its tap takes to land.
    struct Exit
    {
        std::string path;
        int frames = 3;
    };
    static const std::string kSafe;
    // The hub's children, under the main panel.
    static const std::string kHub;

    // `entry` is the screen's entry on the hub ("Research"); `exits` what the visit may have left
    // open, innermost first; `leastGap` the game seconds at least between two visits.
    HubVisitMove(const std::string& entry, std::vector<Exit> exits, double leastGap);

    // The game is on with what the move needs.
    virtual bool Playing() const = 0;
    // A visit is worth it now (asked once the least gap since the last visit has passed).
    virtual bool Wanted() const = 0;
    // The visit begins: the hub is being opened.
    virtual void Begin() {}
    // One frame of the move's own steps on its screen; false once it is done there.
    virtual bool Visit(HeadlessTapper& tapper) = 0;
    // The visit closed everything it opened.
    virtual void End() {}

    // A new step of the visit, its patience whole.
    void NewStep() { pace_.NewStep(); }
    // Taps `path` once a tap reaches it and lets it land for `frames`.
    bool Tap(HeadlessTapper& tapper, std::string_view path, int frames = 3)
    {
        return pace_.Tap(tapper, path, frames);
    }

private:
    enum class Stage
    {
        Idle,
        Hub,
        Screen,
        Closing,
    };
    bool Due() const;
    void To(Stage stage);

    std::string entry_;
    std::vector<Exit> exits_;
    double leastGap_;
    Stage stage_ = Stage::Idle;
    // A step waits at most 600 frames for its tap.
    TapPace pace_{600};
    double lastVisit_ = -1.0;
};

} // namespace app
