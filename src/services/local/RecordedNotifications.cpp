/*
 * Keeps channels, pending notifications, the push token and the topic in memory and mirrors them
 * to two JSON files. Each change updates the members first and then rewrites the file it belongs
 * to from them, so a file is output only and is not read back here. Push calls answer through
 * PostLater, so a callback runs after the call has returned.
 */
#include "services/local/RecordedNotifications.h"

#include "engine/FileReplacement.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "services/local/PostLater.h"
#include "services/local/SecureRandom.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace services
{

namespace
{
// Seconds since the Unix epoch as UTC text: 0 gives 1970-01-01T00:00:00Z. A four-digit year takes
// 20 characters and the terminator, which fits the buffer.
std::string UtcText(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// A failed write is only logged and the caller goes on. The members keep the change, so the next
// write of the same file carries it too.
void WriteWhole(const std::filesystem::path& file, const nlohmann::ordered_json& json)
{
    std::string reason;
    if (!engine::FileReplacement::Write(file, json.dump(1) + "\n", 0644, reason))
        engine::Log::Error("notifications: cannot write {} ({})", file.string(), reason);
}
} // namespace

RecordedNotifications::RecordedNotifications(std::filesystem::path scheduleFile,
                                             std::filesystem::path pushFile,
                                             EngagementConfig::Notifications settings)
    : scheduleFile_(std::move(scheduleFile)), pushFile_(std::move(pushFile)), settings_(std::move(settings))
{
}

void RecordedNotifications::RegisterChannel(const Channel& channel)
{
    // Removing the same id first keeps ids unique: registering a channel again replaces its
    // details and moves it to the end.
    std::erase_if(channels_, [&](const Channel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    WriteSchedule();
}

void RecordedNotifications::CancelAll()
{
    // Only the notifications go; the channels stay registered and are written out again.
    scheduled_.clear();
    WriteSchedule();
}

void RecordedNotifications::Schedule(const Notification& notification)
{
    scheduled_.push_back(notification);
    WriteSchedule();
}

void RecordedNotifications::WriteSchedule() const
{
    nlohmann::ordered_json json;
    json["channels"] = nlohmann::ordered_json::array();
    for (const Channel& c : channels_)
        json["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
    // Assigning an empty array first makes an empty schedule appear as [] and not as null.
    json["scheduled"] = nlohmann::ordered_json::array();
    for (const Notification& n : scheduled_)
        json["scheduled"].push_back({{"channel", n.channel},
                                     {"fireTime", UtcText(n.fireTime)},
                                     {"fireTimeUnix", n.fireTime},
                                     {"title", n.title},
                                     {"text", n.text},
                                     {"smallIcon", n.smallIcon},
                                     {"largeIcon", n.largeIcon}});
    WriteWhole(scheduleFile_, json);
}

void RecordedNotifications::WritePush() const
{
    WriteWhole(pushFile_, nlohmann::ordered_json{{"token", token_}, {"topic", topic_}});
}

void RecordedNotifications::DeleteToken(std::function<void(bool ok)> done)
{
    token_.clear();
    topic_.clear();
    WritePush();
    PostLater(std::move(done), true);
}

void RecordedNotifications::GetToken(std::function<void(bool ok, const std::string& token)> done)
{
    // The failure path returns before anything changes, so an earlier token stays in memory and in
    // the file.
    if (settings_.pushFails)
        return PostLater(std::move(done), false, std::string{});
    // Each successful call makes a new token that replaces the last one.
    token_ = SecureRandom::Id(32);
    WritePush();
    // PostLater takes its arguments by value, so the callback gets this token even if token_
    // changes before the drain.
    PostLater(std::move(done), true, token_);
}

void RecordedNotifications::Subscribe(const std::string& topic, std::function<void(bool ok)> done)
{
    // One topic is held at a time; subscribing to another replaces it.
    topic_ = topic;
    WritePush();
    PostLater(std::move(done), true);
}

} // namespace services
