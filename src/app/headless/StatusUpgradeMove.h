#pragma once

#include "app/headless/HeadlessMove.h"
#include "core/Enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace app
{

// The stat upgrades: once the gold buys a level worth having, it opens the status screen from the
// menu bar, taps the rows' buttons while the gold lasts and closes the screen again. It buys the
// stat that the main quest asks for first, then the one that raises the fight most for its price.
// A tutorial that leads to the screen is followed: its lines are tapped on and its highlight is
// tapped where it points. Farming a loop stage below a boss that beat the hero, it challenges the
// boss again once the levels bought have made the hero enough stronger.
class StatusUpgradeMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    // "stat levels bought 57 (AttackDamage 30, HP 20, ...)", the most bought first.
    MoveTally Tally() const override;

    // The stat to buy a level of now; none when the gold buys nothing worth having.
    static std::optional<eStatusType> Choice();

private:
    enum class Phase
    {
        Idle,
        Opening,
        Buying,
        Closing,
    };

    // Clears the way to the screen: the defeat notice's exit, a tutorial line, the tutorial's
    // highlight where it points at the screen; false when nothing of that is there to tap, or the
    // tutorial points elsewhere (the turn passes).
    bool ClearTheWay(HeadlessTapper& tapper);
    bool Buy(HeadlessTapper& tapper);
    // The list brought to the row when its button is scrolled out of sight; false when it cannot be.
    bool ScrollTo(eStatusType stat);
    void Count();
    // On a loop stage, the boss that beat the hero once the levels bought since it last fought
    // the boss made it enough stronger; true when it tapped.
    bool ChallengeBoss(HeadlessTapper& tapper);

    Phase phase_ = Phase::Idle;
    // Frames left to wait for the last tap's effect, and the frames a phase has waited in all.
    int settle_ = 0;
    int waited_ = 0;
    // The stat tapped last and its level before the tap.
    std::optional<eStatusType> tapped_;
    std::int64_t levelBefore_ = 0;
    int misses_ = 0;
    int scrolls_ = 0;
    std::array<std::int64_t, 8> bought_{};
    // The fight (of the stats' table values) when the hero last fought a boss.
    double lastChallenge_ = 0.0;
};

} // namespace app
