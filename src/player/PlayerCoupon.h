#pragma once

#include "player/PlayerData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Data
{
struct CouponData;
}

// Coupon codes: each coupon pays once per player, within its dates. The claim is recorded with the
// coupon service before the reward goes in, and stays pending until the save holding the reward is
// written, so the reward outlives a quit or a crash in between: the next start pays it.
class PlayerCoupon : public PlayerData
{
public:
    explicit PlayerCoupon(SnapshotDataProperty& owner);

    // Redeems a code as the player typed it (letter case counts). Empty when no coupon has that code
    // or it has not opened yet (or the code is too long or holds anything but ASCII letters and
    // digits: it is not looked up), Used when this player redeemed it before (by its save or by the
    // coupon service's record), DateException when it is over, Unavailable when the coupon service
    // cannot be reached; Possible when it was redeemed now: the service recorded it, its rewards
    // were granted and the whole save is being written.
    eCouponResult SubmitCouponCode(std::string_view code);
    // Pays the claims of this player whose reward never reached a save (the game ended before the
    // write), and settles those the loaded save holds. Called once the save is loaded.
    void RestoreClaims();

    static constexpr std::size_t kMaxCodeLength = 32;
    static bool IsWellFormed(std::string_view code);

private:
    // Adds the coupon to the save with its rewards and writes the save; the claim is settled once
    // the write lands.
    void Pay(std::int64_t index, const Data::CouponData& coupon);
};
