#pragma once

#include "app/headless/HeadlessMove.h"
#include "ui/framework/GameUI.h"

#include <optional>
#include <string>

namespace app
{

// Deals with the offers as a player who does not pay would: closes an offer popup the game opened,
// watches the double-speed ad once double speed has run out (from the second minute of play on;
// cancelling when no ad shows), and
// takes the first-purchase gift from the store once a purchase made it takeable.
class OffersMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    // Taps `path` when a tap reaches it, then lets the tap land for a few frames.
    bool Tap(HeadlessTapper& tapper, const std::string& path);
    bool DealWithOffers(HeadlessTapper& tapper);
    bool WatchForDoubleSpeed(HeadlessTapper& tapper);
    bool TakeGift(HeadlessTapper& tapper);
    // Whether the first-purchase gift can be taken, by the ledger read at most once a second.
    bool GiftTakeable();

    int wait_ = 0;
    // Frames left for the ad to pay before it is cancelled.
    int adWait_ = 0;
    // Game time of the next ask for double speed: after the first minutes of play, then a while
    // after each ask.
    double nextAsk_ = 120.0;
    // Frames spent on the gift; it gives up when its taps never land.
    int giftFrames_ = 0;
    // The offer whose close was tapped, until it has closed.
    std::optional<GameUI::Row> declining_;
    // Frames until the ledger is read again.
    int ledgerLook_ = 0;
    int declined_ = 0;
    int speedAds_ = 0;
    bool giftTaken_ = false;
};

} // namespace app
