#pragma once

#include "app/headless/HeadlessMove.h"

#include <string>

namespace app
{

// Redeems the welcome coupon once, after ten minutes of play, as a player who read the code somewhere would:
// opens the options panel from the menu bar, its coupon layer, taps the field, types the code, submits, and
// closes what is still open.
class OptionsCouponMove final : public HeadlessMove
{
public:
    static constexpr const char* kCode = "HELLOHERO";
    // The coupon the code stands for.
    static constexpr long long kCouponIndex = 1;

    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    enum class Stage
    {
        OpenOptions,
        OpenCoupon,
        Focus,
        Type,
        Submit,
        Close,
        Done,
    };
    // Taps `path` when a tap reaches it and moves on to `next` after the tap has landed.
    bool TapThen(HeadlessTapper& tapper, const std::string& path, Stage next);
    static bool HasCoupon();

    Stage stage_ = Stage::OpenOptions;
    int wait_ = 0;
    int tries_ = 0;
    bool redeemed_ = false;
};

} // namespace app
