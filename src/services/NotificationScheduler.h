#pragma once

#include <cstdint>
#include <string>

namespace services
{

// The device's local notifications: channels, and notifications posted at a UTC time.
class NotificationScheduler
{
public:
    struct Channel
    {
        std::string id;
        std::string name;
        int importance = 3;
        std::string description;
    };
    struct Notification
    {
        std::string title;
        std::string text;
        // UTC, in seconds since 1970.
        std::int64_t fireTime = 0;
        std::string smallIcon;
        std::string largeIcon;
        std::string channel;
    };

    virtual ~NotificationScheduler() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification) = 0;
};

} // namespace services
