/*
 * Redeems a coupon by walking the options panel through a chain of stages, one action a step. A
 * tap that lands sets the next stage and the frames to wait, while a miss inside the panel leads
 * to Close, so the panel is not left open halfway. Whether it worked is read from the save's used
 * coupons, not from the taps.
 */
#include "app/headless/OptionsCouponMove.h"

#include "app/headless/HeadlessTapper.h"
#include "app/headless/OptionsPanelPath.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <algorithm>

namespace app
{

namespace
{
using Path = OptionsPanelPath;
const std::string kCouponButton = Path::kPanel + "ButtonLayer/Btn_Coupon";
const std::string kField = Path::kPanel + "CouponLayer/InputField_Coupon";
const std::string kSubmit = Path::kPanel + "CouponLayer/Btn_Submit";
const std::string kCancel = Path::kPanel + "CouponLayer/Btn_Cancel";
constexpr double kAfterSeconds = 600.0;
} // namespace

bool OptionsCouponMove::TapThen(HeadlessTapper& tapper, const std::string& path, Stage next)
{
    return Path::TapThen(tapper, path, next, stage_, wait_);
}

bool OptionsCouponMove::HasCoupon()
{
    const auto& used = Player::Data().UsedCoupon();
    return std::find(used.begin(), used.end(), kCouponIndex) != used.end();
}

bool OptionsCouponMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    switch (stage_)
    {
    case Stage::OpenOptions:
        // A player comes across the code after a while of play, not in the first minutes.
        if (engine::Time::time() < kAfterSeconds)
            return false;
        if (HasCoupon())
        {
            // Redeemed in an earlier run: nothing to do.
            stage_ = Stage::Done;
            return false;
        }
        if (TapThen(tapper, Path::kOptionButton, Stage::OpenCoupon))
            return true;
        // Each miss gives the turn back and counts; the twentieth ends the move for this session.
        if (++tries_ >= Path::kMostTries)
            stage_ = Stage::Done;
        return false;
    case Stage::OpenCoupon:
        if (TapThen(tapper, kCouponButton, Stage::Focus))
            return true;
        stage_ = Stage::Close;
        return true;
    case Stage::Focus:
        if (TapThen(tapper, kField, Stage::Type))
            return true;
        stage_ = Stage::Close;
        return true;
    case Stage::Type:
        // The text relies on the field having been tapped in the stage before; the two frames let
        // it arrive before the submit tap.
        engine::Input::TypeText(kCode);
        stage_ = Stage::Submit;
        wait_ = 2;
        return true;
    case Stage::Submit:
        if (!TapThen(tapper, kSubmit, Stage::Close))
            stage_ = Stage::Close;
        return true;
    case Stage::Close:
    {
        // Read again on each pass, so the last pass decides. The coupon was not in the save when
        // the panel was opened, so finding it now means it was redeemed since.
        redeemed_ = HasCoupon();
        // A layer left open (the code was refused) closes first, then the panel.
        if (TapThen(tapper, kCancel, Stage::Close))
            return true;
        if (TapThen(tapper, Path::kExit, Stage::Done))
            return true;
        stage_ = Stage::Done;
        return false;
    }
    case Stage::Done:
        return false;
    }
    return false;
}

MoveTally OptionsCouponMove::Tally() const
{
    return {{"welcome coupons redeemed", redeemed_ ? 1 : 0}};
}

} // namespace app
