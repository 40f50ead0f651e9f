/*
 * Schedules local reminders when the game loses focus or quits, withdraws them when focus returns,
 * and subscribes the device to one push topic chosen by language. Start must come first: it stores
 * the two services, and until then the focus and quit handlers have no scheduler and do nothing.
 * Each scheduling pass cancels what was scheduled before, takes one set of inputs and derives the
 * fire times from it.
 */
#include "flow/NotificationsManager.h"

#include "core/AddressablesSystem.h"
#include "core/DigitExtension.h"
#include "data/IdleRewardTable.h"
#include "data/LocalizingManager.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Ref.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <chrono>

namespace
{
constexpr const char* kReminderChannel = "channel_id";
constexpr const char* kPushChannel = "fcm";
// Hours of idle reward the storage holds.
constexpr double kIdleStorageHours = 12.0;
// Multiplies the stage's GoldReward for the amount in the idle reminder's title. It is not
// computed from kIdleStorageHours, so changing one leaves the other as it was.
constexpr double kIdleStorageGoldFactor = 720.0;

// Floor rounds down to a whole second, so a fire time of 10.9 s becomes 10 and a reminder is never
// set later than its date.
std::int64_t UnixSeconds(DateTime time)
{
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}
} // namespace

void NotificationsManager::Start(services::NotificationScheduler& scheduler, services::PushMessaging& push,
                                 Settings settings)
{
    DataManager::Addressables().State(AddressablesSystem::eState::Notifications);
    _scheduler = &scheduler;
    _push = &push;
    _settings = std::move(settings);
    // SendNotification calls Inputs without checking it, so it must be filled here. NoticeAllowed
    // gets no default: left empty, losing focus or quitting schedules nothing.
    if (!_settings.Inputs)
        _settings.Inputs = &InputsFromSave;
    // A start counts as a return to the game, so reminders still pending in the scheduler are
    // withdrawn as on a focus gain.
    ClearNotification();
    RegisterNotificationChannel();
    RegisterPush();
    IsLoad = true;
}

// The results are the topic names themselves, mixed case and separators included; tidying one
// would subscribe to a different topic. A language without its own case gets the English topic.
std::string NotificationsManager::TopicOf(eLanguage language)
{
    switch (language)
    {
    case eLanguage::Korean:
        return "ko-kr";
    case eLanguage::Japan:
        return "ja-JP";
    case eLanguage::China1:
        return "zh_TW";
    case eLanguage::China2:
        return "zh_CN";
    default:
        return "en-us";
    }
}

void NotificationsManager::RegisterPush()
{
    // Failures are silent: the next start registers again.
    services::PushMessaging* push = _push;
    const std::string topic = TopicOf(_settings.Language);
    // Each step starts in the answer to the one before: delete the token, get a new one,
    // subscribe. A failed delete does not stop the chain, a failed GetToken does. The handlers
    // hold the service pointer and a copy of the topic rather than this manager, so the service
    // has to outlive them.
    push->DeleteToken(
        [push, topic](bool)
        {
            push->GetToken(
                [push, topic](bool ok, const std::string&)
                {
                    if (ok)
                        push->Subscribe(topic, [](bool) {});
                });
        });
}

void NotificationsManager::RegisterNotificationChannel()
{
    // Post names this channel in each reminder, so both must keep using the same constant.
    _scheduler->RegisterChannel({kReminderChannel, "Notice", 3, "Generic notifications"});
    _scheduler->RegisterChannel({kPushChannel, "ServerNotice", 3, "Generic notifications"});
}

void NotificationsManager::ClearNotification()
{
    if (_scheduler)
        _scheduler->CancelAll();
}

void NotificationsManager::OnApplicationFocus(bool focus)
{
    if (!_scheduler)
        return;
    // Coming back cancels even when notices are not allowed, so reminders scheduled before the
    // preference was turned off go too.
    if (focus)
        ClearNotification();
    else if (_settings.NoticeAllowed && _settings.NoticeAllowed())
        SendNotification();
}

// Quitting may follow a focus loss that has already scheduled reminders; SendNotification clears
// first, so the set is replaced and not doubled.
void NotificationsManager::OnApplicationQuit()
{
    if (_scheduler && _settings.NoticeAllowed && _settings.NoticeAllowed())
        SendNotification();
}

// A title that is not empty is used as given and titleKey is then ignored; the idle reminder needs
// this because its title contains an amount. The scheduler must be set before this is called.
void NotificationsManager::Post(int titleKey, const std::string& title, int textKey, DateTime fireTime)
{
    services::NotificationScheduler::Notification notification;
    notification.title = title.empty() ? LocalizingManager::GetLocalizing(titleKey) : title;
    notification.text = LocalizingManager::GetLocalizing(textKey);
    notification.fireTime = UnixSeconds(fireTime);
    notification.smallIcon = "app_icon_id";
    notification.largeIcon = "app_large_icon_id";
    notification.channel = kReminderChannel;
    _scheduler->Schedule(notification);
}

void NotificationsManager::SendNotification()
{
    ClearNotification();
    const ReminderInputs in = _settings.Inputs();
    // An end date at or before Now posts nothing, so research that is already finished is not
    // announced.
    if (in.Researching && in.ResearchExpectedEndDate > in.Now)
        Post(540, {}, 377, in.ResearchExpectedEndDate);
    // The storage is full 12 hours after IdleRewardDate: a date of 08:00 gives 20:00, and from
    // 20:00 on no reminder is posted.
    const DateTime idleFull =
        in.IdleRewardDate + std::chrono::duration_cast<TimeSpan>(
                                std::chrono::duration<double, std::ratio<3600>>(kIdleStorageHours));
    if (idleFull > in.Now)
        Post(539, LocalizingManager::GetLocalizing(539, in.IdleGoldText), 376, idleFull);
    // This return skips only the Voidness reminder, which therefore has to stay the last one.
    if (in.VoidnessCount >= in.MaxVoidnessCount)
        return;
    double wait = 0.0;
    if (in.LibraryRewardTimerActivated)
        wait = std::chrono::duration<double>(in.LibraryVoidnessRewardDate - in.Now).count();
    // The running timer covers the next unit, so only the units after it take a full refill time.
    // With 2 of 5, 600 s per unit and 100 s left on the timer, the wait is 100 + 600 × (5 − 2 − 1)
    // = 1300 s.
    wait += in.VoidnessRefillTime * static_cast<double>(in.MaxVoidnessCount - in.VoidnessCount - 1);
    Post(538, {}, 375, in.Now + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(wait)));
}

NotificationsManager::ReminderInputs NotificationsManager::InputsFromSave()
{
    ReminderInputs in;
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    const SnapshotData& data = Player::Data();
    // Now comes from the player data's own clock, and SendNotification compares all the dates with
    // this one value.
    in.Now = owner.UtcNow();
    in.Researching = data.ResearchingIndex() != 0;
    in.ResearchExpectedEndDate = data.ResearchExpectedEndDate();
    in.IdleRewardDate = data.IdleRewardDate();
    const auto* stages = DataManager::Find<StageTable>();
    const auto* idle = DataManager::Find<IdleRewardTable>();
    // Without the tables or the stage's row the gold text stays empty, and the other inputs are
    // still filled.
    if (const auto* stage = stages ? stages->Item(data.CurrentStageIndex()) : nullptr; stage && idle)
        in.IdleGoldText = DigitExtension::ToCurrencyString(idle->Item(stage->IdleRewardKey).GoldReward *
                                                           kIdleStorageGoldFactor);
    in.VoidnessCount = data.VoidnessCount();
    in.MaxVoidnessCount = owner.Research().MaxVoidnessCount();
    in.VoidnessRefillTime = owner.Research().VoidnessRefillTime();
    in.LibraryRewardTimerActivated = data.LibraryRewardTimerActivated();
    in.LibraryVoidnessRewardDate = data.LibraryVoidnessRewardDate();
    return in;
}
