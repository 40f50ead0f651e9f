/*
 * Carries out the title's start-up steps by handing each to the online session, the engagement
 * session or the battle run. It adds little of its own: it builds the player context for the
 * network, delays the remote config's answer, swaps the time checks and notes that the player is
 * in.
 */
#include "app/TitleServices.h"

#include "app/BattleRun.h"
#include "app/EngagementSession.h"
#include "app/OnlineSession.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "flow/DeviceTimeCheck.h"
#include "player/PlayerContext.h"
#include "ui/framework/UrlOpener.h"

#include <cstdio>
#include <utility>

namespace app
{

// The sessions, the battle and the clock are held by reference and must outlive this object; only
// the data folder is stored as its own value.
TitleServices::TitleServices(OnlineSession& online, EngagementSession& engagement, BattleRun& battle,
                             const engine::Clock& clock, std::filesystem::path dataFolder)
    : _online(online), _engagement(engagement), _battle(battle), _clock(clock),
      _dataFolder(std::move(dataFolder))
{
}

std::string TitleServices::AppVersion() const
{
    return IDLERPG_VERSION;
}

void TitleServices::SetupNetwork()
{
    // The battle fills the context before the online session receives it, so the network is set up
    // with the run's own player state.
    PlayerContext context;
    _battle.FillContext(context, _clock);
    _online.SetupNetwork(context);
}

void TitleServices::StartAnalytics()
{
    _engagement.StartAnalytics();
}

void TitleServices::FetchRemoteConfig(std::function<void(bool ok, const std::string& error)> done)
{
    std::string error;
    const bool ok = _online.FetchRemoteConfig(_dataFolder, error);
    // Answers on a later frame, as the service would.
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), ok, error] { done(ok, error); });
}

std::string TitleServices::RemoteString(const std::string& key) const
{
    return _online.RemoteString(key);
}

void TitleServices::StartTimeCheck()
{
    // The device's own check is stopped first, so that it does not run beside the online session's
    // check.
    if (DeviceTimeCheck::HasInstance())
        DeviceTimeCheck::Instance().Stop();
    _online.StartTimeCheck();
}

void TitleServices::StartContent(engine::Behaviour& host)
{
    _engagement.BeginContent(host);
}

void TitleServices::StartAds()
{
    _engagement.StartAds();
}

void TitleServices::StartNotifications()
{
    _engagement.StartNotifications();
}

void TitleServices::PlayerReady(bool resumed)
{
    // Set before the online session is told, so code called from there already sees the player as
    // in.
    _playerIn = true;
    _online.PlayerIn(resumed);
}

void TitleServices::OpenStorePage()
{
    // The address was checked against the allow-list when the settings were read.
    const std::string& page = _online.Config().links.storePage;
    if (page.empty())
        engine::Log::Warning("no store page is configured (/links/store_page): the update has nowhere to go");
    else
        UrlOpener::OpenURL(page);
}

} // namespace app
