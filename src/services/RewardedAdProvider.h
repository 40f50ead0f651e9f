#pragma once

#include <functional>
#include <string>

namespace services
{

// The ad mediation SDK for one rewarded-ad unit. Its events arrive on the main thread on a later
// frame, never inside the call that caused them.
class RewardedAdProvider
{
public:
    struct Events
    {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void()> displayed;
        std::function<void(const std::string& error)> displayFailed;
        std::function<void()> clicked;
        std::function<void()> hidden;
        std::function<void()> rewardReceived;
        std::function<void()> revenuePaid;
    };

    virtual ~RewardedAdProvider() = default;

    // `userId` is pseudonymous, or empty while the player has not consented.
    virtual void Initialize(const std::string& sdkKey, const std::string& userId,
                            std::function<void(bool ok, const std::string& error)> initialized) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Subscribe(Events events) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(const std::string& unitId, const std::string& placement) = 0;
};

} // namespace services
