#pragma once

#include <functional>
#include <string>

namespace services
{

// The push messaging service. Its answers arrive on the main thread on a later frame.
class PushMessaging
{
public:
    virtual ~PushMessaging() = default;
    virtual void DeleteToken(std::function<void(bool ok)> done) = 0;
    virtual void GetToken(std::function<void(bool ok, const std::string& token)> done) = 0;
    virtual void Subscribe(const std::string& topic, std::function<void(bool ok)> done) = 0;
};

} // namespace services
