#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/TSingletonMono.h"
#include "services/NotificationScheduler.h"
#include "services/PushMessaging.h"

#include <cstdint>
#include <functional>
#include <string>

// Registers for push messages on the topic of the player's language, and while the game is in
// the background reminds the player of it: up to three local reminders on focus loss and on quit,
// all cancelled when the game comes back.
class NotificationsManager : public TSingletonMono<NotificationsManager>
{
public:
    // What the reminders are computed from (read from the save when they are scheduled).
    struct ReminderInputs
    {
        DateTime Now{};
        bool Researching = false;
        DateTime ResearchExpectedEndDate{};
        DateTime IdleRewardDate{};
        // GoldReward × 720 of the current stage's idle reward, with unit letters.
        std::string IdleGoldText;
        std::int64_t VoidnessCount = 0;
        std::int64_t MaxVoidnessCount = 0;
        double VoidnessRefillTime = 0.0;
        bool LibraryRewardTimerActivated = false;
        DateTime LibraryVoidnessRewardDate{};
    };
    struct Settings
    {
        eLanguage Language = eLanguage::English;
        // The local preference "Notice".
        std::function<bool()> NoticeAllowed;
        // The default reads the save.
        std::function<ReminderInputs()> Inputs;
    };

    void Start(services::NotificationScheduler& scheduler, services::PushMessaging& push, Settings settings);
    void SendNotification();
    void ClearNotification();
    void RegisterNotificationChannel();

    static std::string TopicOf(eLanguage language);
    static ReminderInputs InputsFromSave();

protected:
    void OnInitialize() override {}
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    void Post(int titleKey, const std::string& title, int textKey, DateTime fireTime);
    void RegisterPush();

    services::NotificationScheduler* _scheduler = nullptr;
    services::PushMessaging* _push = nullptr;
    Settings _settings;
};
