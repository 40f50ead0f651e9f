#pragma once

#include "engine/Connection.h"
#include "services/DocumentStore.h"
#include "services/local/RunConfig.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct PlayerContext;
class NetworkManager;
class PreferenceStore;
class SnapshotData;
class CouponClaims;
class StorePayment;
namespace engine
{
class Engine;
}
namespace services
{
class AsioDaytimeClient;
class IdTokenSigner;
class JsonRemoteConfig;
class LocalBackendTimeService;
class LocalAuthService;
class LocalGameServicesClient;
class LocalCouponLedger;
class LocalPaymentProvider;
class PaymentConfirmation;
class SqliteDatabase;
class SqliteDocumentStore;
} // namespace services

namespace app
{

// The local online services of a run, wired into the game: the database in the data folder, the
// accounts, the save, payments, remote configuration and the daytime client, all set by the
// configuration file. It signs the player in, loads or creates the save, and flushes it at the end.
class OnlineSession
{
public:
    OnlineSession();
    ~OnlineSession();
    OnlineSession(const OnlineSession&) = delete;
    OnlineSession& operator=(const OnlineSession&) = delete;

    // Opens the services in `dataFolder` with the run's configuration; loads the device's settings
    // from the cache folder.
    bool Open(const std::filesystem::path& dataFolder, const services::RunConfig& config, std::string& error);
    // The boot chain's part: wires the sign-in, the save and the store into `context` and makes the
    // player hub (the title then signs in and loads); PlayerIn once the player is in.
    void SetupNetwork(PlayerContext& context);
    void PlayerIn(bool resumed);
    // The remote configuration read again from its file (none: nothing to fetch); false with why.
    bool FetchRemoteConfig(const std::filesystem::path& dataFolder, std::string& error);
    std::string RemoteString(const std::string& key) const;
    // "new player" or where the saved player resumes.
    const std::string& StartText() const { return startText_; }
    // The player came in on a saved record.
    bool Resumed() const { return resumed_; }
    // Starts the check of the device clock against the configured time servers; it runs on in the
    // frames that follow and never holds them up.
    void StartTimeCheck();
    // A run on a clock of its own (the screenshot's fixed day) checks the device time against that
    // clock: the picture is of that day, and any real time server would call it wrong.
    void CheckTimeAgainstTheRunsClock() { timeFromRunClock_ = true; }
    // The quit: the last upload and its answer, within the configured wait. Empty when the save
    // holds the player's progress, else what of it is not saved.
    std::string Quit(engine::Engine& engine);
    // The account changed (another save chosen, or the account deleted): the run is to end.
    bool QuitAsked() const { return quitAsked_; }

    // A screen preview's run: a new player is given `played` before the record's first write, and
    // a saved player is shown as saved, with nothing of the run written over the save. Set before
    // SetupNetwork.
    void PreviewAs(std::function<void()> played) { previewPlayer_ = std::move(played); }

    // In the window the store asks through its sandbox dialog; without one (headless) the
    // configured outcome answers. Not owned; set before Open.
    void SetPaymentConfirmation(services::PaymentConfirmation* confirmation) { confirmation_ = confirmation; }

    const services::ServiceConfig& Config() const { return config_; }
    services::SqliteDocumentStore& Store() const { return *store_; }

private:
    void DescribeStart(bool resumed);
    // Where a record stands: stage, gold, gems and the date it was saved.
    static std::string Describe(const SnapshotData& data);
    // Prints a line for each acknowledged save write (the kill test reads them).
    void ReportSaves(NetworkManager& network);

    services::ServiceConfig config_;
    bool timeFromRunClock_ = false;
    std::function<void()> previewPlayer_;
    bool quitAsked_ = false;
    std::unique_ptr<services::SqliteDatabase> db_;
    std::unique_ptr<services::IdTokenSigner> signer_;
    std::unique_ptr<services::LocalAuthService> auth_;
    std::unique_ptr<services::LocalGameServicesClient> gameServices_;
    std::unique_ptr<services::SqliteDocumentStore> store_;
    std::unique_ptr<services::LocalPaymentProvider> payments_;
    services::PaymentConfirmation* confirmation_ = nullptr;
    std::unique_ptr<services::JsonRemoteConfig> remoteConfig_;
    std::unique_ptr<StorePayment> storePayment_;
    std::unique_ptr<services::LocalCouponLedger> couponLedger_;
    std::unique_ptr<CouponClaims> coupons_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<services::AsioDaytimeClient> daytime_;
    std::unique_ptr<services::LocalBackendTimeService> backendTime_;
    std::string startText_;
    bool resumed_ = false;
    engine::Connection stageCommits_;
    engine::Connection saveReports_;
    services::DocumentStore::Json saved_;
};

} // namespace app
