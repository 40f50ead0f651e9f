#pragma once

#include "app/HeadlessMove.h"

#include <string>

namespace app
{

// The daily chores a player does between battles: opens the daily quest tab and claims every
// finished quest (bonus quests through their ad), opens the mailbox and receives all, then closes
// each tab again.
class DailyChoresMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    bool Tap(HeadlessTapper& tapper, const std::string& path);
    // One pass over the open daily quest tab: a claim or an ad tapped, or nothing left.
    bool ClaimQuest(HeadlessTapper& tapper);

    enum class Stage
    {
        Idle,
        Quests,
        Mail,
    };
    Stage stage_ = Stage::Idle;
    int wait_ = 0;
    int quests_ = 0;
    int mailRounds_ = 0;
    int questTaps_ = 0;
    bool receivedAll_ = false;
    double nextVisit_ = 0.0;
};

} // namespace app
