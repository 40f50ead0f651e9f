/*
 * Declares the adapter between the title's start-up interface and the run's sessions. The title
 * calls the overridden steps, while the owner of the run reads back two flags, one for a chosen
 * quit and one for the player being in.
 */
#pragma once

#include "flow/TitleStartupLink.h"

#include <filesystem>

namespace engine
{
class Clock;
}

namespace app
{

class BattleRun;
class EngagementSession;
class OnlineSession;

// The title's start-up steps on the run's local services.
class TitleServices final : public TitleStartupLink
{
public:
    TitleServices(OnlineSession& online, EngagementSession& engagement, BattleRun& battle,
                  const engine::Clock& clock, std::filesystem::path dataFolder);

    std::string AppVersion() const override;
    void SetupNetwork() override;
    void StartAnalytics() override;
    void FetchRemoteConfig(std::function<void(bool ok, const std::string& error)> done) override;
    std::string RemoteString(const std::string& key) const override;
    void StartTimeCheck() override;
    void StartContent(engine::Behaviour& host) override;
    void StartAds() override;
    void StartNotifications() override;
    void PlayerReady(bool resumed) override;
    void OpenStorePage() override;
    // Only records the choice. Nothing is shut down here, so whoever runs the loop has to poll
    // QuitChosen and end the run.
    void Quit() override { _quit = true; }

    // A notice's or the consent's quit was chosen.
    bool QuitChosen() const { return _quit; }
    bool PlayerIsIn() const { return _playerIn; }

private:
    // Borrowed, not owned: these four references must stay valid for as long as this object is
    // used.
    OnlineSession& _online;
    EngagementSession& _engagement;
    BattleRun& _battle;
    const engine::Clock& _clock;
    std::filesystem::path _dataFolder;
    // Both flags go from false to true and are not reset.
    bool _quit = false;
    bool _playerIn = false;
};

} // namespace app
