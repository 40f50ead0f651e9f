#include "app/IdleRewardMove.h"

#include "app/HeadlessTapper.h"
#include "core/TimeManager.h"
#include "engine/Input.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

namespace app
{

namespace
{
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kIdleButton = kSafe + "UPlayerPropertyUI/ButtonsRect/Btn_IdleReward";
const std::string kPopup = kSafe + "UIdleRewardUI/";
const std::string kBonus = kPopup + "RewardLayer/Btn_Bonus";
const std::string kGet = kPopup + "RewardLayer/Btn_Get";
const std::string kBonusGet = kPopup + "BonusLayer/Background/Btn_Get";
const std::string kBonusExit = kPopup + "BonusLayer/Background/Btn_Exit";
const std::string kBonusResultExit = kSafe + "UResultUI/IdleRewardResult/Btn_Exit";
// Frames for a tap to land and its screen to react.
constexpr int kTapFrames = 4;
// An ad that has not paid by then is not coming (no ad ready, or ads are off).
constexpr int kAdFrames = 180;
// The top bar offers the reward after this much idle time.
constexpr double kOfferSeconds = 600.0;
// Frames for a close by the back key to take effect.
constexpr int kBackKeyFrames = 10;
} // namespace

bool IdleRewardMove::Tap(HeadlessTapper& tapper, const std::string& path)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = kTapFrames;
    return true;
}

bool IdleRewardMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    // The bonus paid: its result closes, and the bonus panel with it.
    if (Tap(tapper, kBonusResultExit))
    {
        ++bonuses_;
        adWait_ = 0;
        return true;
    }
    if (HeadlessTapper::CanTap(kBonusExit))
    {
        if (!bonusAsked_)
        {
            bonusAsked_ = Tap(tapper, kBonusGet);
            adWait_ = kAdFrames;
            return true;
        }
        if (adWait_ > 0)
        {
            --adWait_;
            return true;
        }
        Tap(tapper, kBonusExit);
        return true;
    }
    if (HeadlessTapper::CanTap(kGet))
    {
        if (!bonusTried_ && Tap(tapper, kBonus))
        {
            bonusTried_ = true;
            bonusAsked_ = false;
            return true;
        }
        if (Tap(tapper, kGet))
        {
            ++claimed_;
            bonusTried_ = false;
        }
        return true;
    }
    if (Tap(tapper, kIdleButton))
        return true;
    // Offered but covered (a defeat's result waits for its tap): closed first, as a player would.
    if (TimeManager::HasInstance() && TimeManager::Instance().IdleTime() > kOfferSeconds &&
        UIManager::HasInstance() && UIManager::Instance().IsPossibleClosePopup())
    {
        engine::Input::BackKey();
        wait_ = kBackKeyFrames;
        return true;
    }
    return false;
}

std::string IdleRewardMove::Summary() const
{
    if (claimed_ == 0 && bonuses_ == 0)
        return {};
    return fmt::format("idle rewards claimed {}, bonuses {}", claimed_, bonuses_);
}

} // namespace app
