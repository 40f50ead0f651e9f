#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstddef>
#include <string>

namespace app
{

// The top bar's events a player checks now and then: the roulette's spin when one is due (the
// day's free one, the others through their rewarded ad), the season pass's finished quests and
// open rewards, and the blessings that are not running (each through its rewarded ad); each popup
// is closed again.
class SeasonEventsMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    bool Tap(HeadlessTapper& tapper, const std::string& path, int frames);
    enum class Opening
    {
        Opened,
        // A popup in the way was closed by the back key: ask again.
        Retry,
        Blocked,
    };
    // Taps a button of the top bar; an offer that popped up over it is closed first, a few times
    // at most.
    Opening OpenFromBar(HeadlessTapper& tapper, const std::string& button);
    void Close(int frames);
    // The visit is over; the next comes a while later.
    void Finish();
    // Blessings running now.
    static int Running();
    // Season quests claimed and season rewards taken, as the save holds them.
    static int Claimed();
    static int Taken();

    enum class Stage
    {
        Idle,
        Roulette,
        RouletteClose,
        Season,
        SeasonQuests,
        SeasonRewards,
        SeasonClose,
        Bless,
        BlessClose,
    };
    Stage stage_ = Stage::Idle;
    int wait_ = 0;
    // What the save held when the screen opened, to count what the visit got.
    std::int64_t spinsBefore_ = 0;
    int claimedBefore_ = 0;
    int takenBefore_ = 0;
    std::int64_t spins_ = 0;
    // Back-key presses left to close what one press did not.
    int closes_ = 0;
    int blessings_ = 0;
    int quests_ = 0;
    int rewards_ = 0;
    int taps_ = 0;
    // The next blessing's button to try on this visit.
    std::size_t blessing_ = 0;
    bool opened_ = false;
    int retries_ = 0;
    // The first visit waits a little, as a player first watches the battle.
    double nextVisit_ = 300.0;
};

} // namespace app
