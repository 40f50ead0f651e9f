/*
 * Makes a round of the roulette, the season pass and the blessings every few minutes of game time.
 * Step is a state machine that does at most one small action per call: it first sits out wait_,
 * then sends any back keys still owed, and only then runs the current stage. A screen that cannot
 * be opened is skipped to the next, and Finish ends the round after the blessings. Each screen's
 * counts are noted around its visit, so the totals come from the player data and not from the taps
 * made.
 */
#include "app/headless/SeasonEventsMove.h"

#include "app/headless/HeadlessTapper.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "flow/AdMobManager.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/content/roulette/URouletteUI.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace app
{

namespace
{
// The paths below are joined from this one and from each other, so their order in the file
// matters.
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kBar = kSafe + "UPlayerPropertyUI/ButtonsRect/";
const std::string kRoulette = kSafe + "URouletteUI/";
const std::string kBless = kSafe + "UBlessUI/";
const std::string kSeason = kSafe + "USeasonPassUI/";
const std::string kSeasonTabs = kSeason + "MainContentBox/ButtonRect/";
const std::string kQuestRows = kSeason + "MainContentBox/ContentsRect/QuestLayer/Rows/";
const std::string kRewardRows =
    kSeason + "MainContentBox/ContentsRect/RewardLayer/MiddleContent/Scroll View/Viewport/Content/";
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
// Back keys for offers that keep popping up over the top bar.
constexpr int kMostRetries = 3;
} // namespace

bool SeasonEventsMove::Tap(HeadlessTapper& tapper, const std::string& path, int frames)
{
    if (!tapper.TapNow(path))
        return false;
    // The wait starts only for a tap that landed. After a miss the next call of Step can act at
    // once.
    wait_ = frames;
    return true;
}

SeasonEventsMove::Opening SeasonEventsMove::OpenFromBar(HeadlessTapper& tapper, const std::string& button)
{
    if (Tap(tapper, kBar + button, kTapFrames))
    {
        retries_ = 0;
        return Opening::Opened;
    }
    // Something that can be closed may be covering the bar, so a back key is sent and the caller
    // stays in its stage to try again. After three such tries, or with nothing to close, the
    // screen is given up as blocked.
    if (retries_ < kMostRetries && UIManager::HasInstance() && UIManager::Instance().IsPossibleClosePopup())
    {
        ++retries_;
        Close(kBackKeyFrames);
        return Opening::Retry;
    }
    // Both final answers clear the count, so the next screen starts with all its retries.
    retries_ = 0;
    return Opening::Blocked;
}

void SeasonEventsMove::Finish()
{
    stage_ = Stage::Idle;
    // The gap is measured from the end of a round, so a long round does not shorten the pause
    // after it.
    nextVisit_ = engine::Time::time() + kVisitSeconds;
}

int SeasonEventsMove::Claimed()
{
    int claimed = 0;
    for (const bool taken : Player::Data().SeasonQuestRewardStateDic())
        claimed += taken ? 1 : 0;
    return claimed;
}

int SeasonEventsMove::Taken()
{
    const PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    int taken = 0;
    // The normal and the premium reward of a level count apart, so one level can add 2.
    for (int order = 1; order <= PlayerSeasonPass::MaxSeasonLevel; ++order)
        for (const eSeasonPassType type : {eSeasonPassType::Normal, eSeasonPassType::Premium})
            taken += pass.GetSeasonPassRewardState(type, order) == eSeasonPassRewardState::Taked ? 1 : 0;
    return taken;
}

int SeasonEventsMove::Running()
{
    const SnapshotData& data = Player::Data();
    return (data.GoldObtainBlessTime() > 0.0 ? 1 : 0) + (data.AttackDamageBlessTime() > 0.0 ? 1 : 0) +
           (data.CooltimeReduceBlessTime() > 0.0 ? 1 : 0);
}

void SeasonEventsMove::Close(int frames)
{
    // The back key closes what is on top first (an offer that opened over the screen), then the
    // screen with a result over it: pressed again while any of them is left.
    engine::Input::BackKey();
    wait_ = frames;
    // One call can lead to four back keys: the one above and up to three more from Step, which
    // sends them only while something can still be closed.
    closes_ = kMostRetries;
}

bool SeasonEventsMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    if (closes_ > 0 && UIManager::HasInstance() && UIManager::Instance().IsPossibleClosePopup())
    {
        --closes_;
        engine::Input::BackKey();
        wait_ = kBackKeyFrames;
        return true;
    }
    // Keys still owed are dropped once nothing is left to close. Otherwise they would shut the
    // next screen that opens.
    closes_ = 0;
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
        // A spin that is due: the free one of the day, the others through their ad.
        if (!opened_)
        {
            // A spin that is not due is treated like a blocked screen, which leads straight on to
            // the season pass without a tap. On a retry the stage and opened_ stay as they are, so
            // the next call tries again.
            const Opening opening =
                URouletteUI::IsSpinDue() ? OpenFromBar(tapper, "Btn_Roulette") : Opening::Blocked;
            opened_ = opening == Opening::Opened;
            spinsBefore_ = data.DailyRouletteSpinRemainedCount();
            if (opening == Opening::Blocked)
                stage_ = Stage::Season;
            return true;
        }
        // The ad (when the spin needs one) is watched to its end first.
        if (AdMobManager::HasInstance() && AdMobManager::Instance().IsFlowRunning())
            return true;
        // The stage moves on even if this tap misses. A missed spin leaves the remaining count as
        // it was and so adds nothing to the total.
        Tap(tapper, kRoulette + URouletteUI::kSpinButtonPath, kSpinFrames);
        stage_ = Stage::RouletteClose;
        return true;
    }
    case Stage::RouletteClose:
        if (AdMobManager::HasInstance() && AdMobManager::Instance().IsFlowRunning())
            return true;
        // The count runs down: 3 left before and 2 after make one spin. A count that has gone up
        // meanwhile adds 0.
        spins_ += std::max<std::int64_t>(0, spinsBefore_ - data.DailyRouletteSpinRemainedCount());
        Close(kBackKeyFrames);
        opened_ = false;
        stage_ = Stage::Season;
        return true;
    case Stage::Bless:
        if (!opened_)
        {
            // With all three blessings running there is nothing to start, and the round ends here.
            const Opening opening = Running() < 3 ? OpenFromBar(tapper, "BlessRect") : Opening::Blocked;
            opened_ = opening == Opening::Opened;
            blessing_ = 0;
            // In this stage taps_ holds the number of blessings running at the start, not a number
            // of taps. BlessClose reads it as its baseline.
            taps_ = Running();
            if (opening == Opening::Blocked)
                Finish();
            return true;
        }
        // An ad still up is watched to its end first.
        if (AdMobManager::HasInstance() && AdMobManager::Instance().IsFlowRunning())
            return true;
        // Each blessing that is not running, once, through its ad.
        while (blessing_ < std::size(kBlessButtons))
            if (Tap(tapper, kBless + kBlessButtons[blessing_++], kAdFrames))
                return true;
        stage_ = Stage::BlessClose;
        return true;
    case Stage::BlessClose:
        if (AdMobManager::HasInstance() && AdMobManager::Instance().IsFlowRunning())
            return true;
        // One blessing running at the start and three now make two started.
        blessings_ += Running() - taps_;
        // An offer that opened over the screen meanwhile is closed with it.
        if (!Tap(tapper, kBless + "Btn_Exit", kTapFrames))
            Close(kBackKeyFrames);
        opened_ = false;
        Finish();
        return true;
    case Stage::Season:
    {
        // This stage needs no opened_, because a successful opening moves straight on to the
        // quests.
        const Opening opening = OpenFromBar(tapper, "Btn_SeasonPass");
        if (opening == Opening::Blocked)
            stage_ = Stage::Bless;
        else if (opening == Opening::Opened)
        {
            taps_ = 0;
            // Both baselines are taken before the first claim, or claims made on this visit would
            // be missing from the totals.
            claimedBefore_ = Claimed();
            takenBefore_ = Taken();
            stage_ = Stage::SeasonQuests;
        }
        return true;
    }
    case Stage::SeasonQuests:
        // The quest tab first: the screen opens on the tab it last showed.
        if (taps_ == 0 && Tap(tapper, kSeasonTabs + "Btn_Quest", kTapFrames))
        {
            ++taps_;
            return true;
        }
        // One claim is made per call, and the search starts again from slot 0 so that it reads the
        // states as the last claim left them.
        for (int slot = 0; slot < PlayerSeasonPass::QuestSlotCount; ++slot)
            if (taps_ < kMostTaps &&
                Player::SnapshotDataProperty().SeasonPass().GetSeasonPassQuestState(slot) ==
                    eSeasonQuestState::PossibleComplete &&
                Tap(tapper, fmt::format("{}Quest{}/Btn_Get", kQuestRows, slot), kTapFrames))
            {
                ++taps_;
                return true;
            }
        Tap(tapper, kSeasonTabs + "Btn_Reward", kTapFrames);
        // The rewards get an allowance of their own, and the quest taps must not use it up.
        taps_ = 0;
        stage_ = Stage::SeasonRewards;
        return true;
    case Stage::SeasonRewards:
    {
        const PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
        // Lower levels come first, and within a level the normal reward before the premium one.
        // What the limit leaves over stays for a later round.
        for (int order = 1; order <= PlayerSeasonPass::MaxSeasonLevel && taps_ < kMostTaps; ++order)
            for (const auto& [type, cell] :
                 {std::pair{eSeasonPassType::Normal, "Btn_SeasonPassContents_Normal"},
                  std::pair{eSeasonPassType::Premium, "Btn_SeasonPassContents_Premium"}})
                if (pass.GetSeasonPassRewardState(type, order) == eSeasonPassRewardState::PossibleTake &&
                    Tap(tapper, fmt::format("{}Level{}/{}", kRewardRows, order, cell), kTapFrames))
                {
                    ++taps_;
                    return true;
                }
        stage_ = Stage::SeasonClose;
        return true;
    }
    case Stage::SeasonClose:
        // The counts are read before the screen closes, and a count that has dropped meanwhile
        // adds 0.
        quests_ += std::max(0, Claimed() - claimedBefore_);
        rewards_ += std::max(0, Taken() - takenBefore_);
        Close(kBackKeyFrames);
        // The blessings come next and open their own screen only when this is false.
        opened_ = false;
        stage_ = Stage::Bless;
        return true;
    }
    return false;
}

MoveTally SeasonEventsMove::Tally() const
{
    return {{"roulette spins", spins_},
            {"blessings started", blessings_},
            {"season quests claimed", quests_},
            {"season rewards taken", rewards_}};
}

} // namespace app
