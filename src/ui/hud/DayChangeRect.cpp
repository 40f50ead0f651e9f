/*
 * Simulates the passing of a day by moving the game's clock forward and the player's stored dates
 * back, then announcing the change. InitReference decides whether the panel works at all, and
 * Enable and DayChange both obey that decision. A click runs DayChange, which calls OnDayChange,
 * then WeekChange when the week is full, and finally rewrites the label. The two counters belong
 * to this panel alone and start at week 0, day 1.
 */
#include "ui/hud/DayChangeRect.h"

#include "core/Culture.h"
#include "core/EditorDebug.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <array>
#include <chrono>
#include <fmt/format.h>
#include <vector>

namespace
{
constexpr std::int64_t kVoidnessLift = 84;
constexpr auto kDay = std::chrono::days{1};

const char* DayName(DateTime when)
{
    static constexpr std::array<const char*, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    // The time is cut down to its day first, as a weekday is made from whole days. c_encoding
    // counts from Sunday as 0, which is the order of the names.
    const std::chrono::weekday day{std::chrono::floor<std::chrono::days>(when)};
    return names[day.c_encoding()];
}
} // namespace

void DayChangeRect::InitReference()
{
    auto& button = Require<engine::ui::Button>("Button_DayChange");
    dayText = &Require<engine::ui::Label>("Text_Day");
    // The decision is taken once here: a player's build never shows it, and nothing turns it on later.
    _shown = EditorDebug::DebugToolsBuilt && EditorDebug::IsDebugMode();
    if (_shown)
        button.onClick.Add(engine::Delegate<void()>::Bind<&DayChangeRect::DayChange>(*this));
    else
        button.SetInteractable(false);
    WriteDay();
    // Set only if player data exists at binding; otherwise it stays null and DayChange returns at
    // once.
    if (Player::SnapshotDataProperty().HasData())
        snapShotData = &Player::SnapshotDataProperty();
    if (_shown)
        Enable();
    else
        Disable();
}

void DayChangeRect::Enable()
{
    // Uses the stored decision instead of true, so a general call to Enable cannot reveal the
    // panel in a player's build.
    gameObject().SetActive(_shown);
}

void DayChangeRect::Disable()
{
    gameObject().SetActive(false);
}

void DayChangeRect::WriteDay()
{
    if (dayText)
        dayText->SetText(fmt::format("{}주 {}일차\n<{}>", passedWeekCount, passedDayCount,
                                     DayName(TimeManager::UtcNow())));
}

void DayChangeRect::DayChange()
{
    if (!_shown || !snapShotData || !snapShotData->HasData())
        return;
    ++passedDayCount;
    // The clock moves before OnDayChange, so whatever reacts to the new day already reads the new
    // time.
    TimeManager::SetUtcNow(TimeManager::UtcNow() + kDay);
    OnDayChange();
    // From week 0, day 7, a click makes the count 8, and WeekChange turns that into week 1, day 1.
    if (passedDayCount > 7)
        WeekChange();
    WriteDay();
}

void DayChangeRect::OnDayChange()
{
    SnapshotDataProperty& owner = *snapShotData;
    SnapshotData& data = owner.Data();
    if (owner.HasModules())
        owner.SeasonPass().ResetUnUsedHash();
    data.SetIdleRewardDate(data.IdleRewardDate() - kDay);
    // The attendance date moves only for an index from 1 to 6; at 0, or from 7 up, it stays.
    if (const std::int64_t index = data.AttendanceReceivedIndex(); index >= 1 && index <= 6)
        data.SetAttendanceLastReceivedDate(data.AttendanceLastReceivedDate() - kDay);
    // Raises the count to 84 if it is 83 or less; a higher count is left as it is.
    if (data.VoidnessCount() <= kVoidnessLift - 1)
        data.SetVoidnessCount(kVoidnessLift);
    auto& plunder = data.PlunderBuildingLastReceivedDate();
    std::vector<std::string> keys;
    // The keys are copied first so that the map is not written to while it is being walked.
    for (const auto& [key, value] : plunder)
        keys.push_back(key);
    const std::string yesterday = Culture::FormatDateTime(TimeManager::DeviceUtcNow() - kDay);
    for (const std::string& key : keys)
        plunder.insert_or_assign(key, yesterday);
    data.SetDailyQuestRefreshedDate(data.DailyQuestRefreshedDate() - kDay);
    // What the daily-quest screen's refresh does, until that screen exists.
    if (owner.HasModules())
        owner.DailyQuest().Redraw();
    // Announced after the dates are changed, so listeners see the new day's data. A week change,
    // if due, is announced after this.
    owner.OnDayChanged();
}

void DayChangeRect::WeekChange()
{
    passedDayCount = 1;
    ++passedWeekCount;
    if (snapShotData)
        snapShotData->OnWeekChanged();
}
