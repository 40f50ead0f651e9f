#pragma once

#include "app/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The daily chores a player does between battles: taps a floating reward box and watches its ad;
// every few minutes opens the daily quest tab and claims every finished quest (bonus quests through
// their ad), receives all mail, takes the day's attendance reward, and enters a side mode that
// has an entry key; each screen is closed again.
class DailyChoresMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    bool Tap(HeadlessTapper& tapper, const std::string& path);
    // One pass over the open daily quest tab: a claim or an ad tapped, or nothing left.
    bool ClaimQuest(HeadlessTapper& tapper);
    // The floating box: tapped, then its popup's play; true while busy with it.
    bool RewardBox(HeadlessTapper& tapper);
    // A side mode with an entry key left, by its row on the battle-content tab; empty when none.
    static std::string ModeWithKey();
    // The battle-content screen is open and still sliding in.
    static bool BattleScreenSliding();

    enum class Stage
    {
        Idle,
        Quests,
        Mail,
        Attendance,
        AttendanceClose,
        Battle,
        Joining,
    };
    Stage stage_ = Stage::Idle;
    int wait_ = 0;
    int quests_ = 0;
    int mailRounds_ = 0;
    int questTaps_ = 0;
    bool receivedAll_ = false;
    int boxes_ = 0;
    int attendance_ = 0;
    int sideModes_ = 0;
    // The screen of the stage was tapped open.
    bool opened_ = false;
    std::int64_t taken_ = 0;
    // The first round waits a little, as a player first watches the battle.
    double nextVisit_ = 180.0;
};

} // namespace app
