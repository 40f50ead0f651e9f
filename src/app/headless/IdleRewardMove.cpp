#include "app/headless/IdleRewardMove.h"

#include "app/headless/HeadlessTapper.h"
#include "core/TimeManager.h"
#include "engine/Input.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <chrono>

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
// The longest idle time one claim pays.
constexpr std::int64_t kMostMinutes = 720;
} // namespace

bool IdleRewardMove::Tap(HeadlessTapper& tapper, const std::string& path)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = kTapFrames;
    return true;
}

void IdleRewardMove::Settle()
{
    if (!Player::SnapshotDataProperty().HasData())
        return;
    const SnapshotData& data = Player::Data();
    // A claim moves the idle date on by the minutes it paid; a bonus dates its own timer anew.
    if (claimAsked_ && data.IdleRewardDate() != *claimAsked_)
    {
        ++claimed_;
        minutes_ += std::clamp<std::int64_t>(
            std::chrono::duration_cast<std::chrono::minutes>(data.IdleRewardDate() - *claimAsked_).count(), 0,
            kMostMinutes);
        claimAsked_.reset();
    }
    if (bonusPaidBefore_ && data.IdleBonusRewardDate() != *bonusPaidBefore_)
    {
        ++bonuses_;
        bonusPaidBefore_.reset();
    }
}

bool IdleRewardMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    Settle();
    // The bonus paid: its result closes, and the bonus panel with it.
    if (Tap(tapper, kBonusResultExit))
    {
        adWait_ = 0;
        return true;
    }
    if (HeadlessTapper::CanTap(kBonusExit))
    {
        if (!bonusAsked_)
        {
            bonusPaidBefore_ = Player::Data().IdleBonusRewardDate();
            bonusAsked_ = Tap(tapper, kBonusGet);
            adWait_ = kAdFrames;
            return true;
        }
        if (adWait_ > 0)
        {
            --adWait_;
            return true;
        }
        // The ad did not pay: nothing to count when the next opening dates the bonus anew.
        if (Tap(tapper, kBonusExit))
            bonusPaidBefore_.reset();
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
        const DateTime before = Player::Data().IdleRewardDate();
        if (Tap(tapper, kGet))
        {
            claimAsked_ = before;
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

MoveTally IdleRewardMove::Tally() const
{
    return {{"idle rewards claimed", claimed_}, {"idle minutes", minutes_}, {"bonuses", bonuses_}};
}

} // namespace app
