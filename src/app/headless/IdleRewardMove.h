#pragma once

#include "app/headless/HeadlessMove.h"
#include "core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app
{

// Collects the idle reward whenever the game offers it: taps the top bar's idle button (or finds
// the popup open by itself), takes the hourly bonus through the rewarded ad when its button is on,
// closes the bonus result, then claims.
class IdleRewardMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    // Taps `path` when a tap reaches it, then lets the tap land for a few frames.
    bool Tap(HeadlessTapper& tapper, const std::string& path);
    // Counts a claim or a bonus once the save's reward dates show it was paid.
    void Settle();

    int claimed_ = 0;
    std::int64_t minutes_ = 0;
    int bonuses_ = 0;
    // The reward dates when the claim or the bonus was tapped, until the save shows what it paid.
    std::optional<DateTime> claimAsked_;
    std::optional<DateTime> bonusPaidBefore_;
    int wait_ = 0;
    // Frames left for the bonus ad to pay; then the panel is closed without it.
    int adWait_ = 0;
    bool bonusTried_ = false;
    bool bonusAsked_ = false;
};

} // namespace app
