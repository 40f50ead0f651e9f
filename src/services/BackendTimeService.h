#pragma once

#include <functional>
#include <string>

namespace services
{

// The backend's server time: a JSON object whose "utcTime" holds the UTC time as text. Answers
// later on the main thread; the game never waits on it.
class BackendTimeService
{
public:
    virtual ~BackendTimeService() = default;

    virtual void GetServerTime(std::function<void(bool ok, const std::string& reply)> done) = 0;
};

} // namespace services
