#pragma once

#include <functional>
#include <string>

namespace engine
{
class Behaviour;
}

// What the title's start-up needs of the services the app wires: each call starts a step whose
// manager the title then waits on.
class TitleStartupLink
{
public:
    virtual ~TitleStartupLink() = default;

    // The app's "major.minor.patch".
    virtual std::string AppVersion() const = 0;
    // Wires the sign-in and the save into NetworkManager and makes the player hub (no player yet).
    virtual void SetupNetwork() = 0;
    virtual void StartAnalytics() = 0;
    // Fetches and activates the remote configuration; `done` runs on a later frame.
    virtual void FetchRemoteConfig(std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual std::string RemoteString(const std::string& key) const = 0;
    // Starts the device-time check.
    virtual void StartTimeCheck() = 0;
    // Starts the content start-up chain on `host`.
    virtual void StartContent(engine::Behaviour& host) = 0;
    virtual void StartAds() = 0;
    virtual void StartNotifications() = 0;
    // The player is in (resumed from the save or new).
    virtual void PlayerReady(bool resumed) = 0;
    // Opens the app's store page in the system browser (the new-version notice's button).
    virtual void OpenStorePage() = 0;
    // Ends the app (the quit of a notice or of the consent).
    virtual void Quit() = 0;
};
