#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// Takes the day's free gems and summons when the gems allow: opens the store from the menu, takes
// the free gift and the ad rewards of the daily tab while they can be taken, then the large summon
// (or the small one) of the kind the main quest counts, else of the kind with the lowest summon
// level among those open; closes each result and the store.
class StoreSummonMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    enum class Phase
    {
        Idle,
        Opening,
        FreeGems,
        GemResult,
        Summoning,
        Result,
        Closing,
    };
    // The card path of the kind to summon now; empty when none can be.
    static std::string Choice(std::int64_t& cost);
    // The store slides in or out.
    static bool Sliding();
    // Taps `path` once it can be reached; false while it cannot.
    bool Tap(HeadlessTapper& tapper, const std::string& path);

    Phase phase_ = Phase::Idle;
    // Frames left before the next look, so a tap lands before its effect is checked.
    int wait_ = 0;
    // Frames spent in the phase; a phase that never gets its tap gives up.
    int spent_ = 0;
    // The gems before the summon's tap, to count what it took.
    std::int64_t gemsBefore_ = 0;
    // The free gems were looked at on this visit; what the offer held before the last tap.
    bool gemsVisited_ = false;
    bool giftBefore_ = false;
    std::int64_t adsBefore_ = 0;
    int summons_ = 0;
    std::int64_t gemsSpent_ = 0;
    int gifts_ = 0;
    std::int64_t gemAds_ = 0;
};

} // namespace app
