/*
 * Checks when local reminders are scheduled and cleared, and what the push registration records.
 * The fixture hands the NotificationsManager singleton one recording service for both roles, plus
 * callbacks that read the fixture's own fields. Tests then change those fields, send focus or quit
 * events or call SendNotification, and compare the JSON files the service leaves in a temporary
 * folder. Start has to come first in each test, since it binds the singleton to the current
 * fixture.
 */
#include "flow/NotificationsManager.h"

#include "engine/MainThreadDispatcher.h"
#include "services/local/RecordedNotifications.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace std::chrono_literals;
using Inputs = NotificationsManager::ReminderInputs;

// 3 June 2026, 09:00 UTC.
const DateTime kNow = DateTime{std::chrono::sys_days{std::chrono::year{2026} / 6 / 3}} + 9h;

class NotificationsManagerTest : public testing_support::EngineFixture
{
protected:
    NotificationsManagerTest()
    {
        // The dispatcher is shared by the whole process, so work queued by an earlier test could
        // otherwise run during this one's frames.
        engine::MainThreadDispatcher::Shared().Clear();
        inputs.Now = kNow;
        inputs.Researching = true;
        inputs.ResearchExpectedEndDate = kNow + 2h;
        // The idle reminder falls 12 hours after this date: 08:00 plus 12 h gives 20:00.
        inputs.IdleRewardDate = kNow - 1h;
        inputs.VoidnessCount = 80;
        inputs.MaxVoidnessCount = 84;
        inputs.VoidnessRefillTime = 600;
        inputs.LibraryRewardTimerActivated = true;
        // Four of 84 are missing. The next arrives in 100 s and the other three take 600 s each,
        // so 100 + 3 * 600 = 1900 s puts the reminder at 09:31:40.
        inputs.LibraryVoidnessRewardDate = kNow + 100s;
    }
    void Start(eLanguage language = eLanguage::Japan)
    {
        NotificationsManager::Settings settings;
        settings.Language = language;
        // Both callbacks capture the fixture and read its fields when called, so a change to
        // notice or inputs after Start affects the next schedule.
        settings.NoticeAllowed = [this] { return notice; };
        settings.Inputs = [this] { return inputs; };
        NotificationsManager::Instance().Start(recorded, recorded, std::move(settings));
        // The push test reads push.json straight after Start, so the registration has to finish
        // within these frames.
        Frames(3);
    }
    // The schedule as the data folder holds it: (fire time, channel) per reminder.
    std::vector<std::string> RecordedTimes() const
    {
        std::ifstream in(folder.Path() / "notifications.json");
        const auto json = nlohmann::json::parse(in);
        std::vector<std::string> times;
        // Entries keep the file's order, and the expected lists rely on it: research, idle reward,
        // then refill.
        for (const auto& item : json["scheduled"])
            times.push_back(item["fireTime"].get<std::string>() + " " + item["channel"].get<std::string>());
        return times;
    }

    // Must stay declared before recorded, whose paths are built from it.
    testing_support::TempDir folder;
    services::RecordedNotifications recorded{
        folder.Path() / "notifications.json", folder.Path() / "push.json", {}};
    Inputs inputs;
    bool notice = true;
};

TEST_F(NotificationsManagerTest, FocusLossSchedulesTheThreeRemindersAtTheirUtcTimesAndFocusGainClearsThem)
{
    Start();
    engine().SendApplicationFocus(false);
    EXPECT_EQ(RecordedTimes(),
              (std::vector<std::string>{"2026-06-03T11:00:00Z channel_id", "2026-06-03T20:00:00Z channel_id",
                                        "2026-06-03T09:31:40Z channel_id"}));
    engine().SendApplicationFocus(true);
    EXPECT_TRUE(RecordedTimes().empty());
    // A quit right after the focus loss schedules again, replacing the first set.
    engine().SendApplicationFocus(false);
    engine().SendApplicationQuit();
    EXPECT_EQ(RecordedTimes().size(), 3u);
}

TEST_F(NotificationsManagerTest, OnlyRemindersOfThingsStillAheadAreScheduled)
{
    struct Case
    {
        const char* name;
        void (*change)(Inputs&);
        std::vector<std::string> expected;
    };
    // Each case removes or moves one reminder. With the idle date 13 h back, 20:00 the day before
    // plus 12 h gives 08:00 today, which has passed, so none is set.
    const Case cases[] = {
        {"no research",
         [](Inputs& in) { in.Researching = false; },
         {"2026-06-03T20:00:00Z channel_id", "2026-06-03T09:31:40Z channel_id"}},
        {"idle reward older than 12 h",
         [](Inputs& in) { in.IdleRewardDate = kNow - 13h; },
         {"2026-06-03T11:00:00Z channel_id", "2026-06-03T09:31:40Z channel_id"}},
        {"tools full",
         [](Inputs& in) { in.VoidnessCount = 84; },
         {"2026-06-03T11:00:00Z channel_id", "2026-06-03T20:00:00Z channel_id"}},
        {"83 of 84, 600 s left",
         [](Inputs& in)
         {
             in.VoidnessCount = 83;
             // With one missing, only the running timer counts: 600 s after 09:00 is 09:10:00.
             in.LibraryVoidnessRewardDate = kNow + 600s;
         },
         {"2026-06-03T11:00:00Z channel_id", "2026-06-03T20:00:00Z channel_id",
          "2026-06-03T09:10:00Z channel_id"}},
    };
    Start();
    for (const Case& c : cases)
    {
        Inputs saved = inputs;
        c.change(inputs);
        // Nothing is cleared between cases, so the exact match also shows that each call replaces
        // the previous set.
        NotificationsManager::Instance().SendNotification();
        EXPECT_EQ(RecordedTimes(), c.expected) << c.name;
        inputs = saved;
    }
}

TEST_F(NotificationsManagerTest, WithNoticeOffFocusLossSchedulesNothingAndGainStillClears)
{
    Start();
    // Schedules while notice is still on, so that there is a set for the focus gain to clear.
    NotificationsManager::Instance().SendNotification();
    notice = false;
    engine().SendApplicationFocus(false);
    EXPECT_EQ(RecordedTimes().size(), 3u) << "nothing new scheduled";
    engine().SendApplicationFocus(true);
    EXPECT_TRUE(RecordedTimes().empty());
}

TEST_F(NotificationsManagerTest, ThePushRegistrationRecordsANewTokenAndTheTopicOfTheLanguage)
{
    Start(eLanguage::China1);
    std::ifstream in(folder.Path() / "push.json");
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["topic"], "zh_TW");
    EXPECT_EQ(json["token"].get<std::string>().size(), 32u);
    // A language of None falls back to the English topic.
    EXPECT_EQ(NotificationsManager::TopicOf(eLanguage::None), "en-us");
    EXPECT_EQ(NotificationsManager::TopicOf(eLanguage::Korean), "ko-kr");
}

} // namespace
