#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace app
{

// The daily chores a player does between battles: taps a floating reward box and watches its ad;
// every few minutes opens the daily quest tab and claims every finished quest (bonus quests through
// their ad), unlocks the mail behind an ad and receives all mail, takes the day's attendance
// reward, and enters a side mode that has an entry key (or its bonus key, through the ad); each
// screen is closed again. What it
// counts is what the save shows was paid.
class DailyChoresMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    bool Tap(HeadlessTapper& tapper, std::string_view path);
    enum class Landing
    {
        Landed,
        // Covered: the turn passes on, and the chore taps again at its next turn.
        Yield,
        Missed,
    };
    Landing TapOrYield(HeadlessTapper& tapper, const std::string& path);
    // One pass over the open daily quest tab: a claim or an ad tapped, or nothing left.
    bool ClaimQuest(HeadlessTapper& tapper);
    // The floating box: tapped, then its popup's play; true while busy with it.
    bool RewardBox(HeadlessTapper& tapper);
    // The ad of a mail that waits for one, once a visit; true when one was tapped.
    bool UnlockMail(HeadlessTapper& tapper);
    // A side mode with an entry key left, or else with the day's bonus key (`throughAd`), by its
    // row on the battle-content tab; empty when none.
    static std::string ModeWithKey(bool& throughAd);
    // The battle-content screen is open and still sliding in.
    static bool BattleScreenSliding();
    // Mails with rewards not yet received.
    static std::int64_t WaitingMails();

    enum class Stage
    {
        Idle,
        Quests,
        Mail,
        MailAds,
        Attendance,
        AttendanceClose,
        Battle,
        Joining,
    };
    Stage stage_ = Stage::Idle;
    int wait_ = 0;
    int questTaps_ = 0;
    // Turns given up on this visit to what covered a chore's button.
    int yields_ = 0;
    // Mail rows whose ad was tapped on this visit; receive-all was tapped.
    int mailAds_ = 0;
    bool receivedAll_ = false;
    // What the save held before the step, to count what it paid.
    std::size_t receivedBefore_ = 0;
    std::int64_t mailsBefore_ = 0;
    std::int64_t boxesBefore_ = -1;
    std::int64_t taken_ = 0;
    std::int64_t quests_ = 0;
    std::int64_t mails_ = 0;
    int boxes_ = 0;
    int attendance_ = 0;
    int sideModes_ = 0;
    int bonusKeys_ = 0;
    // The side mode being joined takes its bonus key through an ad.
    bool joiningByAd_ = false;
    // The screen of the stage was tapped open.
    bool opened_ = false;
    // The first round waits a little, as a player first watches the battle.
    double nextVisit_ = 180.0;
};

} // namespace app
