/*
 * Builds one row for each entry in the player's daily quest dictionary and keeps the rows in two
 * groupings: a flat list for whole-screen work and a map by condition type, so a progress event
 * redraws just the rows it concerns. InitReference initialises the module, creates the rows, then
 * subscribes to the module's events. LateUpdate drives the countdown, and when it runs out the
 * module redraws the set and the existing rows are rebound. _scannedReceivableList remembers which
 * finished quests have already raised the attention mark, until a claim or a new set removes them.
 */
#include "ui/screens/content/daily/UDailyQuestUI.h"

#include "data/DailyQuestData.h"
#include "data/LocalizingManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/daily/UDailyQuestElementUI.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 191;
constexpr std::size_t kScannedCapacity = 10;

PlayerDailyQuest& Module()
{
    return Player::SnapshotDataProperty().DailyQuest();
}
} // namespace

DateTime UDailyQuestUI::NextUtcMidnight()
{
    // Dropping the time of day and adding a day gives a moment strictly later than now: 22:15 on
    // the 5th gives 00:00 on the 6th, and 00:00 on the 6th gives 00:00 on the 7th.
    return DateOf(Player::SnapshotDataProperty().UtcNow()) + std::chrono::days{1};
}

void UDailyQuestUI::InitReference()
{
    // Without a player the widgets are still found, but no rows are made and no events are
    // connected.
    const bool player = ContentSupport::HasPlayer();
    if (player)
        Module().Initialize();
    _parent = &Child(kContentPath).transform();
    tomorrow = NextUtcMidnight();
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _timeText = &Require<engine::ui::Label>(kTimePath);
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { ContentSupport::CloseMainPanel(); });
    _scannedReceivableList.reserve(kScannedCapacity);
    gameObject().SetActive(false);
    if (!player)
        return;
    InitializeElemetns();
    PlayerDailyQuest& module = Module();
    // Connected after the rows exist, so an event finds the type map already filled.
    _moduleEvents.push_back(module.OnChangedQuestProgressUI.Connect(
        engine::Event<eDailyQuestType>::Handler::Bind<&UDailyQuestUI::RedrawTypeElements>(*this)));
    _moduleEvents.push_back(module.OnReceivedElementEvent_DeleteFromScannedArray.Connect(
        engine::Event<std::int64_t>::Handler::Bind<&UDailyQuestUI::RemoveLongIndexFromScannedArray>(*this)));
    // Raised here as well as on closing, so the mark is right before the screen is first opened.
    UIManager::Instance().RaiseAttention(eAttentionType::DailyQuest, ThereisAvailableReward());
}

void UDailyQuestUI::InitializeElemetns()
{
    for (const auto& [index, progress] : Player::Data().DailyQuestsDictionary())
    {
        auto& row = ContentSupport::MakeRow<UDailyQuestElementUI>(UDailyQuestElementUI::kTemplate, *_parent,
                                                                  "DailyQuestElement" + index);
        _questElementList.push_back(&row);
        row.Bind(index);
        // A row whose index has no table entry stays in the flat list but gets no progress events.
        if (const auto* quest = row.Quest())
            _questElementsByType[quest->ConditionType].push_back(&row);
    }
}

void UDailyQuestUI::ReInitializeElements()
{
    // Both collections describe the old set. A quest index left in the scanned list would keep the
    // same quest from raising attention if it were drawn again.
    _questElementsByType.clear();
    _scannedReceivableList.clear();
    // Disabling the whole list first leaves surplus rows disabled: with five rows and four new
    // quests, the fifth is not enabled again below.
    for (UDailyQuestElementUI* row : _questElementList)
        row->Disable();
    std::size_t at = 0;
    for (const auto& [index, progress] : Player::Data().DailyQuestsDictionary())
    {
        // A day's set is never larger than the first one: one quest per block of the table.
        if (at >= _questElementList.size())
            break;
        UDailyQuestElementUI& row = _questElementList[at++]->ReInitialize(index);
        row.gameObject().SetName("DailyQuestElement" + index);
        row.Enable();
        if (const auto* quest = row.Quest())
            _questElementsByType[quest->ConditionType].push_back(&row);
    }
}

void UDailyQuestUI::Enable()
{
    Refresh();
    for (UDailyQuestElementUI* row : _questElementList)
        if (row->gameObject().activeSelf())
            row->Redraw();
    gameObject().SetActive(true);
}

void UDailyQuestUI::Disable()
{
    // Scrolls the list back to its start for the next opening. The cast requires the content
    // object to have a RectTransform.
    static_cast<engine::RectTransform&>(*_parent).SetAnchoredPosition({0.0f, 0.0f});
    gameObject().SetActive(false);
    UIManager::Instance().RaiseAttention(eAttentionType::DailyQuest, ThereisAvailableReward());
}

void UDailyQuestUI::DisableWithoutAnimation()
{
    Disable();
}

void UDailyQuestUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    for (UDailyQuestElementUI* row : _questElementList)
        row->Refresh();
}

void UDailyQuestUI::RefreshDailyQuestsServerData()
{
    const auto& owner = Player::SnapshotDataProperty();
    // Calendar dates are compared, not elapsed time: a set drawn at 23:50 is out of date at 00:01,
    // eleven minutes later.
    if (DateOf(owner.UtcNow()) == DateOf(owner.Data().DailyQuestRefreshedDate()))
        return;
    // The module has to draw first, because the rows are rebound from the dictionary it fills.
    Module().Redraw();
    ReInitializeElements();
}

void UDailyQuestUI::RedrawTypeElements(eDailyQuestType type)
{
    const auto rows = _questElementsByType.find(type);
    if (rows == _questElementsByType.end())
        return;
    for (UDailyQuestElementUI* row : rows->second)
    {
        if (row->IsReceived())
            continue;
        // Attention is raised once per finished quest; later progress events of the same type find
        // its index in the list and just redraw the row.
        if (row->IsCompleted() &&
            std::ranges::find(_scannedReceivableList, row->LongIndex()) == _scannedReceivableList.end())
        {
            _scannedReceivableList.push_back(row->LongIndex());
            UIManager::Instance().RaiseAttention(eAttentionType::DailyQuest, true);
        }
        row->Redraw();
    }
}

void UDailyQuestUI::RemoveLongIndexFromScannedArray(std::int64_t index)
{
    std::erase(_scannedReceivableList, index);
}

bool UDailyQuestUI::ThereisAvailableReward() const
{
    return std::ranges::any_of(_questElementList,
                               [](const UDailyQuestElementUI* row) {
                                   // The null test comes first, so the state of a row without a
                                   // quest is not asked for.
                                   return row->Quest() != nullptr && row->IsCompleted() && !row->IsReceived();
                               });
}

void UDailyQuestUI::LateUpdate()
{
    if (ContentSupport::HasPlayer())
        OnRefreshRemainedTimeText();
}

void UDailyQuestUI::OnRefreshRemainedTimeText()
{
    using namespace std::chrono;
    // The cast cuts off fractions, so the last partial second already counts as 0. The branch
    // below can then run on several frames before midnight; until the date changes it computes the
    // same midnight, and the refresh returns early if the set is already today's.
    const auto remaining = duration_cast<seconds>(tomorrow - Player::SnapshotDataProperty().UtcNow());
    if (remaining.count() <= 0)
    {
        tomorrow = NextUtcMidnight();
        RefreshDailyQuestsServerData();
        return;
    }
    // With 11109 seconds left this gives 3 hours, 185 % 60 = 5 minutes and 11109 % 60 = 9 seconds,
    // shown as 03:05:09.
    const int hours = static_cast<int>(duration_cast<std::chrono::hours>(remaining).count() % 24);
    const int minutes = static_cast<int>(duration_cast<std::chrono::minutes>(remaining).count() % 60);
    // The hour and minute texts are rebuilt only on a change; the initial -1 forces the first
    // build.
    if (hours != DateHour)
    {
        DateHour = hours;
        DateHourString = fmt::format("{:02}", hours);
    }
    if (minutes != DateMinute)
    {
        DateMinute = minutes;
        DateMinuteString = fmt::format("{:02}", minutes);
    }
    // Written once a second: a frame between leaves the label (and the heap) alone.
    if (remaining.count() == DateSecond)
        return;
    DateSecond = remaining.count();
    _timeText->SetText(fmt::format("{}:{}:{:02}", DateHourString, DateMinuteString, DateSecond % 60));
}
