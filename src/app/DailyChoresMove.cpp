#include "app/DailyChoresMove.h"

#include "app/HeadlessTapper.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>

namespace app
{

namespace
{
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kQuestButton = kSafe + "UMenuButtonUI/Btn_Quest";
const std::string kPostButton = kSafe + "UMenuButtonUI/Btn_Post";
const std::string kQuestTab = kSafe + "UMainUI/DailyQuestRect/";
const std::string kQuestRows = kQuestTab + "Scroll View/Viewport/Content";
const std::string kPostTab = kSafe + "UMainUI/PostRect/";
// Frames for a tap to land and its screen to react; an ad gets longer.
constexpr int kTapFrames = 4;
constexpr int kAdFrames = 120;
// Seconds of game time between two rounds of chores.
constexpr double kVisitSeconds = 180.0;
// Taps on one visit of the quest tab: an ad that never pays must not hold the player there.
constexpr int kMostQuestTaps = 12;
} // namespace

bool DailyChoresMove::Tap(HeadlessTapper& tapper, const std::string& path)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = kTapFrames;
    return true;
}

bool DailyChoresMove::ClaimQuest(HeadlessTapper& tapper)
{
    if (!Player::SnapshotDataProperty().HasData())
        return false;
    // A row is named after today's quest it shows.
    for (const auto& [index, progress] : Player::Data().DailyQuestsDictionary())
    {
        const std::string row = kQuestRows + "/DailyQuestElement" + index;
        if (Tap(tapper, row + "/Btn_Reward"))
        {
            ++quests_;
            return true;
        }
        if (Tap(tapper, row + "/Btn_Advertisement"))
        {
            wait_ = kAdFrames;
            return true;
        }
    }
    return false;
}

bool DailyChoresMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    switch (stage_)
    {
    case Stage::Idle:
        if (engine::Time::time() < nextVisit_ || !Tap(tapper, kQuestButton))
            return false;
        stage_ = Stage::Quests;
        questTaps_ = 0;
        return true;
    case Stage::Quests:
        if (questTaps_++ < kMostQuestTaps && ClaimQuest(tapper))
            return true;
        // Straight from one tab to the next, as the menu bar allows.
        if (!Tap(tapper, kPostButton))
            Tap(tapper, kQuestTab + "Btn_Exit");
        stage_ = Stage::Mail;
        return true;
    case Stage::Mail:
        if (HeadlessTapper::CanTap(kPostTab + "Btn_ReceiveAll") && !receivedAll_)
        {
            receivedAll_ = Tap(tapper, kPostTab + "Btn_ReceiveAll");
            return true;
        }
        if (receivedAll_)
            ++mailRounds_;
        receivedAll_ = false;
        Tap(tapper, kPostTab + "Btn_Exit");
        stage_ = Stage::Idle;
        nextVisit_ = engine::Time::time() + kVisitSeconds;
        return true;
    }
    return false;
}

std::string DailyChoresMove::Summary() const
{
    if (quests_ == 0 && mailRounds_ == 0)
        return {};
    return fmt::format("daily quests claimed {}, mailbox emptied {} times", quests_, mailRounds_);
}

} // namespace app
