#pragma once

#include "services/BackendTimeService.h"

#include <chrono>
#include <functional>

namespace services
{

// This machine's stand-in of the backend time: the system clock, moved by a configured offset (so
// tests and developers can play a server whose clock differs).
class LocalBackendTimeService final : public BackendTimeService
{
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    // `now` is the server's clock; by default the system's.
    explicit LocalBackendTimeService(std::chrono::milliseconds offset = {}, Now now = {})
        : offset_(offset), now_(std::move(now))
    {
    }

    void GetServerTime(std::function<void(bool ok, const std::string& reply)> done) override;

private:
    std::chrono::milliseconds offset_;
    Now now_;
};

} // namespace services
