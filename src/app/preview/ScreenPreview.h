#pragma once

#include "app/headless/HeadlessTapper.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace app
{

// `--screen NAME`: a screenshot run that opens one of the game's screens as a player does, by
// tapping from the menu, shortly before the run ends, so that the picture shows it.
class ScreenPreview
{
public:
    // Frames before the run's end at which the taps begin: every slide has ended by the last one.
    static constexpr std::int64_t kLeadFrames = 120;
    // Frames after a tap before the next: the screen it opened has slid in.
    static constexpr int kSettleFrames = 24;

    static std::vector<std::string> Names();
    explicit ScreenPreview(const std::string& name);

    // Before each frame from the lead on: taps each of the screen's buttons once, in order, as soon
    // as a tap would reach it; until the first lands, a popup in its way is closed by the back key.
    void Step();
    // Every tap was made.
    bool Done() const { return refusal_.empty() && next_ >= taps_.size(); }
    // Why the screen cannot be shown on this player, when it cannot.
    const std::string& Refusal() const { return refusal_; }

private:
    std::vector<std::string> taps_;
    // Given before the first tap, then dropped.
    std::function<void()> stock_;
    std::string refusal_;
    std::size_t next_ = 0;
    int backWait_ = 0;
    int settle_ = 0;
    HeadlessTapper tapper_{{}};
};

} // namespace app
