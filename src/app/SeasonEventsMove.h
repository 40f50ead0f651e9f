#pragma once

#include "app/HeadlessMove.h"

#include <string>

namespace app
{

// The top bar's events a player checks now and then: the roulette's free spin of the day, the
// blessings that are not running (each through its rewarded ad), and the season pass's finished
// quests and open rewards; each popup is closed again.
class SeasonEventsMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    bool Tap(HeadlessTapper& tapper, const std::string& path, int frames);
    void Close(int frames);

    enum class Stage
    {
        Idle,
        Roulette,
        RouletteClose,
        Bless,
        BlessClose,
        Season,
        SeasonRewards,
        SeasonClose,
    };
    Stage stage_ = Stage::Idle;
    int wait_ = 0;
    int spins_ = 0;
    int blessings_ = 0;
    int quests_ = 0;
    int rewards_ = 0;
    int taps_ = 0;
    bool opened_ = false;
    // The first visit waits a little, as a player first watches the battle.
    double nextVisit_ = 240.0;
};

} // namespace app
