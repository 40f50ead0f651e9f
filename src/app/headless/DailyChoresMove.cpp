#include "app/headless/DailyChoresMove.h"

#include "app/headless/HeadlessTapper.h"
#include "app/headless/InterruptionsMove.h"
#include "battle/stages/StageManager.h"
#include "core/KeptText.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/PlayerCloudMessage.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/content/battle/UBattleContentsUI.h"
#include "ui/screens/content/mail/UPostUI.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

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
const std::string kBox = kSafe + "UDailyRewardUI/RewardImage";
const std::string kBoxPlay = kSafe + "UDailyRewardADUI/Panel/Btn_Play";
const std::string kAttendanceButton = kSafe + "UPlayerPropertyUI/ButtonsRect/Btn_Attendance";
const std::string kAttendance = kSafe + "UAttendanceUI/";
const std::string kBattleButton = kSafe + "UMenuButtonUI/Layout/Btn_BattleContents";
const std::string kBattleTab = kSafe + "UMainUI/BattleContentsRect/";
const std::string kBattleRows = kBattleTab + "Scroll View/Viewport/Content/";
constexpr std::array<std::pair<eContentsType, const char*>, 4> kModes{
    {{eContentsType::BossRush, "BossRush"},
     {eContentsType::GoldDungeon, "GoldDungeon"},
     {eContentsType::TownOffense, "TownOffense"},
     {eContentsType::SBD, "SBD"}}};
// Frames for a tap to land and its screen to react; an ad gets longer.
constexpr int kTapFrames = 4;
constexpr int kAdFrames = 120;
// Seconds of game time between two rounds of chores.
constexpr double kVisitSeconds = 180.0;
// Taps on one visit of the quest tab: an ad that never pays must not hold the player there.
constexpr int kMostQuestTaps = 12;
// Frames for a close by the back key to take effect.
constexpr int kBackKeyFrames = 10;
// Turns given up on a visit to what covers a chore's button, before the chore goes without it.
constexpr int kMostYields = 6;
// Mail rows looked at for an ad, and the ads watched for mail on one visit.
constexpr int kMailRows = 16;
constexpr int kMostMailAds = 3;
} // namespace

bool DailyChoresMove::BattleScreenSliding()
{
    const UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
    const auto* screen =
        main ? dynamic_cast<const UBattleContentsUI*>(main->GetSubUI(UMainUI::eSubUI::BattleContents))
             : nullptr;
    return screen && screen->IsActive() && screen->Slide().Running();
}

bool DailyChoresMove::Tap(HeadlessTapper& tapper, std::string_view path)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = kTapFrames;
    return true;
}

DailyChoresMove::Landing DailyChoresMove::TapOrYield(HeadlessTapper& tapper, const std::string& path)
{
    if (Tap(tapper, path))
        return Landing::Landed;
    // Something the game put up over the button (an offer, a panel still sliding away) is answered
    // by the round's first moves; the chore goes on from here at its next turn.
    if (HeadlessTapper::Covered(path) && yields_++ < kMostYields)
        return Landing::Yield;
    return Landing::Missed;
}

std::int64_t DailyChoresMove::WaitingMails()
{
    std::int64_t waiting = 0;
    for (const auto& [index, mail] : Player::SnapshotDataProperty().CloudMessage().GetMessageDictionary())
        waiting += mail.RewardIndex && !mail.RewardIndex->empty() && !mail.IsReceived ? 1 : 0;
    return waiting;
}

bool DailyChoresMove::ClaimQuest(HeadlessTapper& tapper)
{
    if (!Player::SnapshotDataProperty().HasData())
        return false;
    // A row is named after today's quest it shows.
    static KeptText button;
    for (const auto& [index, progress] : Player::Data().DailyQuestsDictionary())
    {
        if (Tap(tapper, button.Format("{}/DailyQuestElement{}/Btn_Reward", kQuestRows, index)))
            return true;
        if (Tap(tapper, button.Format("{}/DailyQuestElement{}/Btn_Advertisement", kQuestRows, index)))
        {
            wait_ = kAdFrames;
            return true;
        }
    }
    return false;
}

bool DailyChoresMove::RewardBox(HeadlessTapper& tapper)
{
    if (Tap(tapper, kBoxPlay))
    {
        // Counted once the save shows a box fewer left for the day.
        boxesBefore_ = Player::Data().DailyRewardCount();
        wait_ = kAdFrames;
        return true;
    }
    return Tap(tapper, kBox);
}

bool DailyChoresMove::UnlockMail(HeadlessTapper& tapper)
{
    static KeptText button;
    for (int row = 0; row < kMailRows && mailAds_ < kMostMailAds; ++row)
        if (Tap(tapper,
                button.Format("{}{}/PostElement{}/Btn_Advertisement", kPostTab, UPostUI::kContentPath, row)))
        {
            ++mailAds_;
            wait_ = kAdFrames;
            return true;
        }
    return false;
}

std::string DailyChoresMove::ModeWithKey(bool& throughAd)
{
    // An entry key first; else the day's bonus key, which its ad gives.
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    for (const eContentsKeyState wanted : {eContentsKeyState::Accept, eContentsKeyState::RequestBonus})
        for (const auto& [type, row] : kModes)
            if (owner.IsContainsContentsKey(type) == wanted)
            {
                throughAd = wanted == eContentsKeyState::RequestBonus;
                return row;
            }
    return {};
}

bool DailyChoresMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    if (boxesBefore_ >= 0 && Player::SnapshotDataProperty().HasData())
    {
        boxes_ += Player::Data().DailyRewardCount() < boxesBefore_ ? 1 : 0;
        boxesBefore_ = -1;
    }
    // What a chore paid shows its result over the screens: closed before the next tap.
    if (const std::string_view exit = InterruptionsMove::ResultExit(); !exit.empty() && Tap(tapper, exit))
        return true;
    if (stage_ == Stage::Idle && RewardBox(tapper))
        return true;
    switch (stage_)
    {
    case Stage::Idle:
        if (engine::Time::time() < nextVisit_ || !Tap(tapper, kQuestButton))
            return false;
        stage_ = Stage::Quests;
        questTaps_ = 0;
        yields_ = 0;
        receivedBefore_ = Player::Data().DailyQuestsReceivedList().size();
        return true;
    case Stage::Quests:
        if (questTaps_++ < kMostQuestTaps && ClaimQuest(tapper))
            return true;
        if (const std::size_t received = Player::Data().DailyQuestsReceivedList().size();
            received > receivedBefore_)
            quests_ += static_cast<std::int64_t>(received - receivedBefore_);
        // Straight from one tab to the next, as the menu bar allows.
        if (const Landing post = TapOrYield(tapper, kPostButton); post == Landing::Yield)
            return false;
        else if (post == Landing::Missed)
            Tap(tapper, kQuestTab + "Btn_Exit");
        stage_ = Stage::MailAds;
        mailAds_ = 0;
        receivedAll_ = false;
        mailsBefore_ = WaitingMails();
        return true;
    case Stage::MailAds:
        if (UnlockMail(tapper))
            return true;
        stage_ = Stage::Mail;
        return true;
    case Stage::Mail:
        if (!receivedAll_)
        {
            const Landing all = TapOrYield(tapper, kPostTab + "Btn_ReceiveAll");
            if (all == Landing::Yield)
                return false;
            receivedAll_ = true;
            if (all == Landing::Landed)
                return true;
        }
        mails_ += std::max<std::int64_t>(0, mailsBefore_ - WaitingMails());
        Tap(tapper, kPostTab + "Btn_Exit");
        stage_ = Stage::Attendance;
        return true;
    case Stage::Attendance:
        if (!opened_)
        {
            // The mail tab slides out over the button first.
            const Landing open = TapOrYield(tapper, kAttendanceButton);
            opened_ = open == Landing::Landed;
            if (open == Landing::Yield)
                return false;
            if (open == Landing::Missed)
                stage_ = Stage::Battle;
            return true;
        }
        opened_ = false;
        taken_ = Player::Data().AttendanceReceivedIndex();
        // The day after the last one taken; a day not open yet only shows its tooltip.
        if (taken_ < 7)
            Tap(tapper, kAttendance + fmt::format("ElementsRect/Day{}/Button", taken_ + 1));
        stage_ = Stage::AttendanceClose;
        return true;
    case Stage::AttendanceClose:
        if (Player::Data().AttendanceReceivedIndex() > taken_)
            ++attendance_;
        // The back key closes the claim's result and the popup under it.
        engine::Input::BackKey();
        wait_ = kBackKeyFrames;
        stage_ = Stage::Battle;
        return true;
    case Stage::Battle:
    {
        bool throughAd = false;
        const std::string mode = ModeWithKey(throughAd);
        if (!mode.empty() && !opened_)
        {
            opened_ = Tap(tapper, kBattleButton);
            if (opened_)
                return true;
        }
        // A row tapped while the screen still slides in moves under the finger: a drag, not a tap.
        if (opened_ && BattleScreenSliding())
            return true;
        if (opened_ && Tap(tapper, kBattleRows + mode + "/Btn_Join"))
        {
            joiningByAd_ = throughAd;
            if (throughAd)
                wait_ = kAdFrames;
            stage_ = Stage::Joining;
            return true;
        }
        if (opened_)
            Tap(tapper, kBattleTab + "Btn_Exit");
        opened_ = false;
        stage_ = Stage::Idle;
        nextVisit_ = engine::Time::time() + kVisitSeconds;
        return true;
    }
    case Stage::Joining:
        // Counted once the mode has taken the player in; else the screen is closed again.
        if (StageManager::HasInstance() && StageManager::Instance().ContentsType() != eContentsType::Normal)
        {
            ++sideModes_;
            bonusKeys_ += joiningByAd_ ? 1 : 0;
        }
        else
            Tap(tapper, kBattleTab + "Btn_Exit");
        opened_ = false;
        stage_ = Stage::Idle;
        nextVisit_ = engine::Time::time() + kVisitSeconds;
        return true;
    }
    return false;
}

MoveTally DailyChoresMove::Tally() const
{
    return {{"daily quests claimed", quests_},  {"mails received", mails_},
            {"reward boxes paid", boxes_},      {"attendance days", attendance_},
            {"side modes entered", sideModes_}, {"of them on bonus keys", bonusKeys_}};
}

} // namespace app
