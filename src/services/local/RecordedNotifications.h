#pragma once

#include "services/NotificationScheduler.h"
#include "services/PushMessaging.h"
#include "services/local/EngagementConfig.h"

#include <filesystem>
#include <string>
#include <vector>

namespace services
{

// Local notifications and push registration recorded in files of the data folder instead of the
// device: the schedule file lists the channels and the pending notifications (rewritten whole on
// every change), the push file the token and the subscribed topic.
class RecordedNotifications final : public NotificationScheduler, public PushMessaging
{
public:
    RecordedNotifications(std::filesystem::path scheduleFile, std::filesystem::path pushFile,
                          EngagementConfig::Notifications settings);

    void RegisterChannel(const Channel& channel) override;
    void CancelAll() override;
    void Schedule(const Notification& notification) override;

    void DeleteToken(std::function<void(bool ok)> done) override;
    void GetToken(std::function<void(bool ok, const std::string& token)> done) override;
    void Subscribe(const std::string& topic, std::function<void(bool ok)> done) override;

    const std::vector<Notification>& Scheduled() const { return scheduled_; }
    const std::string& Token() const { return token_; }
    const std::string& Topic() const { return topic_; }

private:
    void WriteSchedule() const;
    void WritePush() const;

    std::filesystem::path scheduleFile_;
    std::filesystem::path pushFile_;
    EngagementConfig::Notifications settings_;
    std::vector<Channel> channels_;
    std::vector<Notification> scheduled_;
    std::string token_;
    std::string topic_;
};

} // namespace services
