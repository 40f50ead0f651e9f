#pragma once

#include "engine/Connection.h"
#include "flow/PseudonymousId.h"
#include "services/local/EngagementConfig.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace engine
{
class Behaviour;
class Engine;
class GameObject;
} // namespace engine
namespace services
{
class AdPresenter;
struct RunConfig;
class JsonLinesAnalytics;
class LocalContentDelivery;
class RecordedNotifications;
class SimulatedAdProvider;
} // namespace services

namespace app
{

// The content, ad, analytics and notification stand-ins of a run, wired into the game from the
// "content", "ads", "analytics" and "notifications" sections of the configuration file: the start
// loads the shipped content through its catalogue (hash-checked), analytics go to a JSON-lines
// file in the data folder, and reminders are recorded there on focus loss and quit.
class EngagementSession
{
public:
    EngagementSession();
    ~EngagementSession();
    EngagementSession(const EngagementSession&) = delete;
    EngagementSession& operator=(const EngagementSession&) = delete;

    // Where the simulated ads show (the window's overlay); none: every ad closes at once. Set it
    // before Open; it must outlive the session.
    void SetAdPresenter(services::AdPresenter* presenter) { adPresenter_ = presenter; }
    // Opens the stand-ins in `dataFolder` with the run's configuration.
    bool Open(const std::filesystem::path& dataFolder, const services::RunConfig& config, std::string& error);
    // The content start-up chain, analytics, ads and notifications for the signed-in player, each
    // started by its step of the title.
    void BeginContent(engine::Behaviour& host);
    void StartAnalytics();
    void StartAds();
    void StartNotifications();
    // What the content load did, for the run's report.
    const std::string& ContentText() const { return contentText_; }
    // The ad stand-in of the run (what it was told, for the tests of the wiring).
    const services::SimulatedAdProvider& Ads() const { return *ads_; }

private:
    // The pseudonymous id of the signed-in player, or empty before consent.
    std::string UserId() const;

    services::EngagementConfig config_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<services::LocalContentDelivery> content_;
    std::unique_ptr<services::JsonLinesAnalytics> analytics_;
    std::unique_ptr<services::SimulatedAdProvider> ads_;
    std::unique_ptr<services::RecordedNotifications> notifications_;
    std::unique_ptr<PseudonymousId> pseudonym_;
    services::AdPresenter* adPresenter_ = nullptr;
    engine::GameObject* host_ = nullptr;
    engine::Connection consent_;
    std::string contentText_;
    std::chrono::steady_clock::time_point contentStarted_;
    engine::Connection contentDone_;
};

} // namespace app
