/*
 * Makes a round of three popups, roulette, blessings and season pass, as a state machine that taps
 * at most a few buttons per step and then waits some frames. A popup whose button cannot be tapped
 * is passed over, closing stage included, and the round goes on to the next. opened_ and taps_ are
 * shared by the popups, so they are reset on the way from one to another. The round ends in Idle
 * with nextVisit_ set for the next one.
 */
#include "app/SeasonEventsMove.h"

#include "app/HeadlessTapper.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>

namespace app
{

namespace
{
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kBar = kSafe + "UPlayerPropertyUI/ButtonsRect/";
const std::string kRoulette = kSafe + "URouletteUI/";
const std::string kBless = kSafe + "UBlessUI/";
const std::string kSeason = kSafe + "USeasonPassUI/";
const std::string kSeasonTabs = kSeason + "MainContentBox/ButtonRect/";
const std::string kQuestRows = kSeason + "MainContentBox/ContentsRect/QuestLayer/Rows/";
const std::string kRewardRows =
    kSeason + "MainContentBox/ContentsRect/RewardLayer/MiddleContent/Scroll View/Viewport/Content/";
// Also the order in which they are tried.
constexpr const char* kBlessButtons[] = {"ButtonLayer/Btn_Gold", "ButtonLayer/Btn_AttackDamage",
                                         "ButtonLayer/Btn_Cooltime"};
constexpr int kTapFrames = 4;
// A spin turns for about three seconds; an ad gets its time to pay.
constexpr int kSpinFrames = 240;
constexpr int kAdFrames = 120;
constexpr int kBackKeyFrames = 10;
// Seconds of game time between two visits.
constexpr double kVisitSeconds = 240.0;
// Taps on one visit of a screen: a claim that does not land must not hold the player there.
constexpr int kMostTaps = 12;
} // namespace

// wait_ is set only when the tap was accepted. A refused tap costs no frames, so the caller can
// try another button in the same step.
bool SeasonEventsMove::Tap(HeadlessTapper& tapper, const std::string& path, int frames)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = frames;
    return true;
}

void SeasonEventsMove::Close(int frames)
{
    // The back key closes a result panel and the popup under it.
    engine::Input::BackKey();
    wait_ = frames;
}

bool SeasonEventsMove::Step(HeadlessTapper& tapper)
{
    // With wait_ at 4, the next four steps just count down and the fifth acts. They return true,
    // as the round is still under way.
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    // Player::Data() is read just below, so this check must come first. stage_ is left as it is,
    // and the round picks up there once there is data.
    if (!Player::SnapshotDataProperty().HasData())
        return false;
    const SnapshotData& data = Player::Data();
    switch (stage_)
    {
    case Stage::Idle:
        if (engine::Time::time() < nextVisit_)
            return false;
        stage_ = Stage::Roulette;
        opened_ = false;
        return true;
    case Stage::Roulette:
    {
        // Only a free spin: the first of the day, or any with the ad pass.
        const bool free = data.IsAdvertisementPass() || data.DailyRouletteSpinRemainedCount() == 5;
        if (!opened_)
        {
            // Without a free spin the popup is not opened at all, and the round moves on to the
            // blessings.
            opened_ = free && Tap(tapper, kBar + "Btn_Roulette", kTapFrames);
            if (!opened_)
                stage_ = Stage::Bless;
            return true;
        }
        // One spin a visit at most: the stage moves on whether or not the button took the tap.
        if (Tap(tapper, kRoulette + "Btn_Active", kSpinFrames))
            ++spins_;
        stage_ = Stage::RouletteClose;
        return true;
    }
    case Stage::RouletteClose:
        Close(kBackKeyFrames);
        opened_ = false;
        stage_ = Stage::Bless;
        return true;
    case Stage::Bless:
        if (!opened_)
        {
            opened_ = Tap(tapper, kBar + "BlessRect", kTapFrames);
            // The budget of taps starts afresh for this popup.
            taps_ = 0;
            if (!opened_)
                stage_ = Stage::Season;
            return true;
        }
        // Each accepted tap ends the step and, after the ad's frames, the search starts again from
        // the first button. A button that refuses lets the next one have its turn. Once none
        // accepts, or 12 taps are spent, the popup is closed.
        for (const char* button : kBlessButtons)
            if (taps_ < kMostTaps && Tap(tapper, kBless + button, kAdFrames))
            {
                ++taps_;
                ++blessings_;
                return true;
            }
        stage_ = Stage::BlessClose;
        return true;
    case Stage::BlessClose:
        Tap(tapper, kBless + "Btn_Exit", kTapFrames);
        opened_ = false;
        stage_ = Stage::Season;
        return true;
    case Stage::Season:
        if (!opened_)
        {
            opened_ = Tap(tapper, kBar + "Btn_SeasonPass", kTapFrames);
            taps_ = 0;
            if (!opened_)
            {
                // No season popup means nothing to close, so the round ends here and sets the
                // timer that SeasonClose would have set.
                stage_ = Stage::Idle;
                nextVisit_ = engine::Time::time() + kVisitSeconds;
            }
            else
                Tap(tapper, kSeasonTabs + "Btn_Quest", kTapFrames);
            return true;
        }
        // One claim a step, with the slots scanned from 0 again after it; a claimed quest is
        // passed over once its state has changed.
        for (int slot = 0; slot < PlayerSeasonPass::QuestSlotCount; ++slot)
            if (taps_ < kMostTaps &&
                Player::SnapshotDataProperty().SeasonPass().GetSeasonPassQuestState(slot) ==
                    eSeasonQuestState::PossibleComplete &&
                Tap(tapper, fmt::format("{}Quest{}/Btn_Get", kQuestRows, slot), kTapFrames))
            {
                ++taps_;
                ++quests_;
                return true;
            }
        // Reached when no quest can be claimed or the budget is spent. Resetting taps_ gives the
        // rewards 12 taps of their own, so quests cannot use them up.
        Tap(tapper, kSeasonTabs + "Btn_Reward", kTapFrames);
        taps_ = 0;
        stage_ = Stage::SeasonRewards;
        return true;
    case Stage::SeasonRewards:
    {
        const PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
        // Lowest level first, and the normal reward before the premium one. The budget is tested
        // in the loop condition, so open rewards beyond the twelfth tap are left for a later
        // visit.
        for (int order = 1; order <= PlayerSeasonPass::MaxSeasonLevel && taps_ < kMostTaps; ++order)
            for (const auto& [type, cell] :
                 {std::pair{eSeasonPassType::Normal, "Btn_SeasonPassContents_Normal"},
                  std::pair{eSeasonPassType::Premium, "Btn_SeasonPassContents_Premium"}})
                if (pass.GetSeasonPassRewardState(type, order) == eSeasonPassRewardState::PossibleTake &&
                    Tap(tapper, fmt::format("{}Level{}/{}", kRewardRows, order, cell), kTapFrames))
                {
                    ++taps_;
                    ++rewards_;
                    return true;
                }
        stage_ = Stage::SeasonClose;
        return true;
    }
    case Stage::SeasonClose:
        Close(kBackKeyFrames);
        opened_ = false;
        stage_ = Stage::Idle;
        // Counted from the end of the round: one that closes at 300 s lets the next begin at 540
        // s.
        nextVisit_ = engine::Time::time() + kVisitSeconds;
        return true;
    }
    return false;
}

std::string SeasonEventsMove::Summary() const
{
    // Empty text when the move has done nothing, so there is no line of zeros to report.
    if (spins_ == 0 && blessings_ == 0 && quests_ == 0 && rewards_ == 0)
        return {};
    return fmt::format("roulette spins {}, blessings started {}, season quests claimed {}, season rewards "
                       "taken {}",
                       spins_, blessings_, quests_, rewards_);
}

} // namespace app
