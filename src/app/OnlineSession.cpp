/*
 * Builds and owns the services behind a run: database, sign-in, store, payments, settings and
 * coupons. Open comes first and creates them in dependency order; SetupNetwork then hands them to
 * NetworkManager and the player context, and PlayerIn hooks up stage commits and save reports once
 * a player is loaded. StartTimeCheck picks a time source, and Quit flushes what is still unsaved.
 * Singletons and callbacks hold pointers into this object, so it must outlive their use.
 */
#include "app/OnlineSession.h"

#include "battle/stages/NormalStageFramework.h"
#include "core/ClientConst.h"
#include "data/StageData.h"
#include "engine/Engine.h"
#include "engine/QuotedText.h"
#include "engine/Time.h"
#include "flow/CouponClaims.h"
#include "flow/DeviceTimeCheck.h"
#include "flow/NetworkManager.h"
#include "flow/PreferenceStore.h"
#include "flow/StorePayment.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotDocument.h"
#include "services/local/AsioDaytimeClient.h"
#include "services/local/IdTokenSigner.h"
#include "services/local/JsonRemoteConfig.h"
#include "services/local/LocalAuthService.h"
#include "services/local/LocalBackendTimeService.h"
#include "services/local/LocalCouponLedger.h"
#include "services/local/LocalGameServicesClient.h"
#include "services/local/LocalPaymentProvider.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"
#include "ui/framework/UrlOpener.h"
#include "ui/hud/URequestReviewPopupUI.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>

namespace app
{

namespace
{
// A stage change is saved shortly after, so a quick run of stages shares one upload.
constexpr float kStageCommitDelay = 1.0f;
} // namespace

OnlineSession::OnlineSession() = default;

OnlineSession::~OnlineSession()
{
    // Stopped while the time clients still exist, since the check was given references to members
    // of this session.
    if (DeviceTimeCheck::HasInstance())
        DeviceTimeCheck::Instance().Stop();
    stageCommits_.Disconnect();
    // The report callback captures this session and writes to saved_, so it must not fire after
    // destruction.
    saveReports_.Disconnect();
    URequestReviewPopupUI::SetStorePage({});
}

bool OnlineSession::Open(const std::filesystem::path& dataFolder, const services::RunConfig& config,
                         std::string& error)
{
    // Kept as a member because the later steps, down to the flush time in Quit, read their
    // settings from it.
    config_ = config.services;
    // The only web addresses the screens may open.
    UrlOpener::SetAllowList(config_.links.allowed);
    // A store page the browser would refuse is a setting to mend, not a button that does nothing.
    if (!config_.links.storePage.empty() && !UrlOpener::IsAllowed(config_.links.storePage))
    {
        error = fmt::format("{}: /links/store_page '{}' is not on /links/allowed", config.source,
                            engine::QuotedText::Of(config_.links.storePage));
        return false;
    }
    URequestReviewPopupUI::SetStorePage(config_.links.storePage);
    using services::ServiceConfig;
    // Opened first: sign-in, payments and the coupon ledger are all built on this connection. Any
    // failure from here on returns false with the reason in error, leaving the members built so
    // far in place.
    db_ = services::SqliteDatabase::Open(ServiceConfig::Resolve(dataFolder, config_.database), error);
    if (!db_)
        return false;
    signer_ = services::IdTokenSigner::ForInstall(ServiceConfig::Resolve(dataFolder, config_.installKeyFile),
                                                  error);
    if (!signer_)
        return false;
    auth_ = std::make_unique<services::LocalAuthService>(
        *db_, ServiceConfig::Resolve(dataFolder, config_.sessionFile), *signer_, config_.auth);
    // A constructor has no result to return, so a session file that could not be loaded shows up
    // here and stops the start.
    if (!auth_->LoadError().empty())
    {
        error = auth_->LoadError() + "; the saves are kept, mend or remove the file to go on";
        return false;
    }
    gameServices_ = std::make_unique<services::LocalGameServicesClient>(*signer_, config_.gameServices);
    // The store's own connection, for its own thread.
    auto storeDb =
        services::SqliteDatabase::Open(ServiceConfig::Resolve(dataFolder, config_.database), error);
    if (!storeDb)
        return false;
    // The user id is looked up whenever the store calls the function, so a later sign-in or
    // account change is picked up. With nobody signed in it is an empty string. The captured
    // pointer needs auth_ to stay alive as long as the store.
    store_ = std::make_unique<services::SqliteDocumentStore>(
        std::move(storeDb),
        [auth = auth_.get()]
        {
            const auto* user = auth->CurrentUser();
            return user ? user->Uid : std::string{};
        },
        config_.store);
    payments_ = std::make_unique<services::LocalPaymentProvider>(*db_, config_.payments);
    payments_->SetConfirmation(confirmation_);
    // No file named means a default-constructed config and no error; a file that is named but
    // fails to load makes Open fail.
    if (config_.remoteConfigFile.empty())
        remoteConfig_ = std::make_unique<services::JsonRemoteConfig>();
    else if (!(remoteConfig_ = services::JsonRemoteConfig::Load(
                   ServiceConfig::Resolve(dataFolder, config_.remoteConfigFile), error)))
        return false;
    preferences_ =
        std::make_unique<PreferenceStore>(std::filesystem::path(ClientConst::CacheDirectoryPath()));
    // A null from getenv becomes nullopt, because building a string from null is undefined. A
    // variable that is set but empty still counts as a value.
    preferences_->Load(PreferenceStore::SystemLanguage(
        [](const char* name) -> std::optional<std::string>
        {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        }));
    storePayment_ = std::make_unique<StorePayment>(*payments_);
    couponLedger_ = std::make_unique<services::LocalCouponLedger>(*db_);
    coupons_ = std::make_unique<CouponClaims>(*couponLedger_);
    return true;
}

void OnlineSession::SetupNetwork(PlayerContext& context)
{
    // Needs a successful Open, since the service pointers passed on below would otherwise be null.
    NetworkManager& network = NetworkManager::Instance();
    NetworkManager::Settings settings;
    settings.RetryFirstSeconds = config_.commit.retryFirstSeconds;
    settings.RetryMaxSeconds = config_.commit.retryMaxSeconds;
    settings.SignInTimeoutSeconds = config_.gameServices.timeoutSeconds;
    settings.LoadTimeoutSeconds = config_.commit.loadTimeoutSeconds;
    settings.NewPlayer = previewPlayer_;
    // True exactly when a preview player has been set.
    settings.KeepReadSave = static_cast<bool>(previewPlayer_);
    // The other save chosen at a link, or the account deleted: this run ends, the next plays on.
    settings.Quit = [this] { quitAsked_ = true; };
    // The settings are moved away here, so each field has to be filled in before this call.
    network.Setup({auth_.get(), store_.get(), gameServices_.get()}, std::move(settings));
    context.Network = &network;
    context.Payment = storePayment_.get();
    context.Coupons = coupons_.get();
    context.Preference = preferences_.get();
    // Comes last, so the player is reset with a context that already has its network, payment,
    // coupons and preferences.
    Player::Reset(context);
}

void OnlineSession::PlayerIn(bool resumed)
{
    // The connection is kept so the destructor can end it; the callback itself goes through the
    // singleton and captures nothing.
    stageCommits_ = NormalStageFramework::OnUpdateStage().Connect(
        [](const Data::StageData&) { NetworkManager::Instance().CommitPlayerData(kStageCommitDelay); });
    if (config_.reportSaves)
        ReportSaves(NetworkManager::Instance());
    DescribeStart(resumed);
}

bool OnlineSession::FetchRemoteConfig(const std::filesystem::path& dataFolder, std::string& error)
{
    if (config_.remoteConfigFile.empty())
        return true;
    // Loaded into a local first, so a failed fetch leaves the config already in use untouched.
    auto loaded = services::JsonRemoteConfig::Load(
        services::ServiceConfig::Resolve(dataFolder, config_.remoteConfigFile), error);
    if (!loaded)
        return false;
    remoteConfig_ = std::move(loaded);
    return true;
}

std::string OnlineSession::RemoteString(const std::string& key) const
{
    // A missing key and a config not yet loaded both give an empty string, so callers cannot tell
    // them apart.
    return remoteConfig_ ? remoteConfig_->GetString(key, "") : std::string();
}

std::string OnlineSession::Describe(const SnapshotData& data)
{
    std::int64_t purchases = 0;
    // Adds up the counts, not the products: one product bought twice and another three times make
    // 5.
    for (const auto& [product, count] : data.PurchasingState())
        purchases += count;
    double piled = 0.0;
    for (const auto& [building, pile] : data.PlunderBuildingAccumulatedAssets())
        piled += pile;
    const std::int64_t keys = data.BossRushKeyCount() + data.GoldDungeonKeyCount() + data.SBDKeyCount() +
                              data.TownOffenseKeyCount();
    // Amounts are rounded for display only, so 1234.6 gold reads as 1235.
    return fmt::format(
        "stage {} (plunder {:.0f} bronze, {:.0f} piled) with {:.0f} gold, {} gems, {} keys, {} "
        "roulette spins and {} purchases (saved {})",
        data.CurrentStageIndex(), data.TreasureBronze(), piled, data.Gold(), data.Gem(), keys,
        data.DailyRouletteSpinRemainedCount(), purchases, SnapshotDocument::DateText(data.CommitDate()));
}

void OnlineSession::DescribeStart(bool resumed)
{
    resumed_ = resumed;
    // The text is built now, so it keeps the values from the start even after play changes the
    // player's data.
    startText_ =
        resumed ? "resumed the saved player at " + Describe(Player::Data()) : std::string("new player");
}

void OnlineSession::ReportSaves(NetworkManager& network)
{
    // A copy of the document, changed exactly as the database was: each line tells what is stored.
    services::DocumentStore::Read stored = store_->AdminGet("User", network.UserID());
    // A failed read starts the copy as an empty object, which the commits then fill in.
    saved_ = stored.status == services::DocumentStore::Status::Ok ? std::move(stored.body)
                                                                  : services::DocumentStore::Json::object();
    saveReports_ = network.OnCommitted.Connect(
        [this](bool whole, const services::DocumentStore::Json& written)
        {
            // A whole save replaces the copy, dropping keys it no longer has. A partial one
            // overwrites top-level keys only: {a:1, b:2} with {b:3} written becomes {a:1, b:3},
            // and a nested object is replaced, not merged.
            if (whole)
                saved_ = written;
            else
                for (const auto& [key, value] : written.items())
                    saved_[key] = value;
            const auto record = SnapshotDocument::Read(saved_, Player::SnapshotDataProperty().UtcNow());
            // A copy that does not read as a full record prints no line; the next commit tries
            // again.
            if (!record.Ok())
                return;
            std::printf("saved at %s\n", Describe(*record.Data).c_str());
            // Flushed at once, since output to a pipe or file is usually buffered and the line
            // would otherwise appear late.
            std::fflush(stdout);
        });
}

void OnlineSession::StartTimeCheck()
{
    using std::chrono::milliseconds;
    const auto& t = config_.time;
    // Seconds become whole milliseconds: 2.5 gives 2500, and anything under a millisecond is cut
    // to 0. The client is a member because Begin takes it by reference.
    daytime_ = std::make_unique<services::AsioDaytimeClient>(services::AsioDaytimeClient::Limits{
        milliseconds(static_cast<std::int64_t>(t.connectTimeoutSeconds * 1000)),
        milliseconds(static_cast<std::int64_t>(t.readTimeoutSeconds * 1000)), t.maxReplyBytes});
    DeviceTimeCheck::Settings settings;
    settings.Hosts = t.hosts;
    settings.Port = t.port;
    settings.TrustLocalClockWhenUnreachable = t.trustLocalClockWhenUnreachable;
    settings.BudgetSeconds = t.budgetSeconds;
    // Fixed frames do not follow real time, so a run on such a clock asks for the queries to be
    // awaited.
    settings.AwaitQueries = engine::Engine::Current().clock().FixedStep();
    // The run's clock takes precedence over the backendTime setting, and the daytime hosts are
    // asked only when neither applies.
    if (timeFromRunClock_)
    {
        // The function looks up the engine's clock each time it is called, so this source follows
        // the run's own date.
        backendTime_ = std::make_unique<services::LocalBackendTimeService>(
            std::chrono::milliseconds{}, [] { return engine::Engine::Current().clock().UtcNow(); });
        DeviceTimeCheck::Instance().BeginWithBackend(*backendTime_, std::move(settings));
        return;
    }
    if (t.backendTime)
    {
        backendTime_ = std::make_unique<services::LocalBackendTimeService>();
        DeviceTimeCheck::Instance().BeginWithBackend(*backendTime_, std::move(settings));
        return;
    }
    DeviceTimeCheck::Instance().Begin(*daytime_, std::move(settings));
}

std::string OnlineSession::Quit(engine::Engine& engine)
{
    // Sent before the flush, so that anything committed in answer to the quit can still be part of
    // it.
    engine.SendApplicationQuit();
    const auto budget =
        std::chrono::milliseconds(static_cast<std::int64_t>(config_.commit.quitFlushSeconds * 1000));
    // An empty result means the flush succeeded or there was no network manager to flush;
    // otherwise the caller gets the text on what was left unsaved.
    if (!NetworkManager::HasInstance() || NetworkManager::Instance().FlushForQuit(budget))
        return {};
    return NetworkManager::Instance().UnsavedText();
}

} // namespace app
