#pragma once

#include "data/loader/DataManager.h"
#include "data/loader/TableRegistry.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "flow/CouponClaims.h"
#include "flow/NetworkManager.h"
#include "flow/StorePayment.h"
#include "flow/ToastMessageManager.h"
#include "flow/ToastView.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "services/local/IdTokenSigner.h"
#include "services/local/LocalAuthService.h"
#include "services/local/LocalCouponLedger.h"
#include "services/local/LocalGameServicesClient.h"
#include "services/local/LocalPaymentProvider.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"
#include "support/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace flow_test
{

// Keeps every toast it was asked to show.
class RecordingToastView final : public ToastView
{
public:
    void ShowToast(const std::string& message, eToastLength) override { shown.push_back(message); }
    void HideToast() override {}
    std::vector<std::string> shown;
};

// One run of the game on a data folder: an engine on a manual clock, the shipped tables, the local
// services over the folder's database, and the network manager wired to them. Several runs may use
// the same folder one after the other, as restarts do.
class FlowRun
{
public:
    // 3 June 2026, 09:00 UTC, unless the test says otherwise.
    static engine::Clock::TimePoint DefaultStart()
    {
        return engine::Clock::TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 6 / 3}} +
               std::chrono::hours(9);
    }

    explicit FlowRun(const std::filesystem::path& folder, services::ServiceConfig config = {},
                     engine::Clock::TimePoint start = DefaultStart())
        : config_(std::move(config))
    {
        auto clock = std::make_unique<engine::ManualClock>(1.0 / 60.0, start);
        clock_ = clock.get();
        engine_ = std::make_unique<engine::Engine>(std::move(clock));
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        const DataLoadReport report = DataManager::LoadTables();
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        std::string error;
        db = services::SqliteDatabase::Open(folder / "cloud.db", error);
        EXPECT_TRUE(db) << error;
        signer = services::IdTokenSigner::ForInstall(folder / "install.key", error);
        auth =
            std::make_unique<services::LocalAuthService>(*db, folder / "session.json", *signer, config_.auth);
        games = std::make_unique<services::LocalGameServicesClient>(*signer, config_.gameServices);
        auto storeDb = services::SqliteDatabase::Open(folder / "cloud.db", error);
        EXPECT_TRUE(storeDb) << error;
        store = std::make_unique<services::SqliteDocumentStore>(
            std::move(storeDb),
            [this]
            {
                const auto* user = auth->CurrentUser();
                return user ? user->Uid : std::string{};
            },
            config_.store);
        payments = std::make_unique<services::LocalPaymentProvider>(*db, config_.payments);
        storePayment = std::make_unique<StorePayment>(*payments);
        couponLedger = std::make_unique<services::LocalCouponLedger>(*db);
        coupons = std::make_unique<CouponClaims>(*couponLedger);
        NetworkManager::Settings settings;
        settings.Quit = [this] { ++quits; };
        Network().Setup({auth.get(), store.get(), games.get()}, settings);
        ToastMessageManager::Instance().SetView(&toasts);
        PlayerContext context;
        context.Clock = clock_;
        context.Network = &Network();
        context.Payment = storePayment.get();
        context.Coupons = coupons.get();
        context.ClientVersion = "1.0.0";
        Player::Reset(std::move(context));
    }
    ~FlowRun()
    {
        // The store's answers still to come are posted before the queue is cleared.
        store->Flush();
        Player::Reset();
        DataManager::UnloadTables();
        engine::MainThreadDispatcher::Shared().Clear();
        engine_.reset();
    }
    FlowRun(const FlowRun&) = delete;
    FlowRun& operator=(const FlowRun&) = delete;

    NetworkManager& Network() { return NetworkManager::Instance(); }
    // Each frame first waits for the store's thread, so the answers of the calls made in the
    // frames before arrive in this one, as on a fast disk, whatever the machine's load.
    void Frames(std::int64_t n)
    {
        for (std::int64_t i = 0; i < n; ++i)
        {
            store->Flush();
            engine_->RunFrames(1);
        }
    }
    // Steps frames until `done`, at most `limit` of them; false when the limit came first.
    template <typename Done>
    bool FramesUntil(Done done, int limit = 600)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Frames(1);
        return done();
    }
    engine::ManualClock& clock() { return *clock_; }
    engine::Engine& engine() { return *engine_; }
    // The stored save of a user, or null when there is none.
    services::DocumentStore::Json Stored(const std::string& uid)
    {
        auto read = store->AdminGet("User", uid);
        return read.status == services::DocumentStore::Status::Ok ? read.body
                                                                  : services::DocumentStore::Json();
    }
    void SetStoreInjections(const services::ServiceConfig::Store& injections)
    {
        store->SetInjections(injections);
    }

    // A new guest with its first save written.
    void NewGuest()
    {
        Network().GenerateAnnoymously();
        ASSERT_TRUE(FramesUntil([this] { return Network().ConnectState == eLoginState::Connect; }));
    }
    // The remembered user's save, loaded as at a start.
    void Load()
    {
        Network().RequestAuthority();
        FramesUntil([this] { return Network().IsLoad || Network().ConnectState == eLoginState::Failed; });
    }

    std::unique_ptr<services::SqliteDatabase> db;
    std::unique_ptr<services::IdTokenSigner> signer;
    std::unique_ptr<services::LocalAuthService> auth;
    std::unique_ptr<services::LocalGameServicesClient> games;
    std::unique_ptr<services::SqliteDocumentStore> store;
    std::unique_ptr<services::LocalPaymentProvider> payments;
    std::unique_ptr<StorePayment> storePayment;
    std::unique_ptr<services::LocalCouponLedger> couponLedger;
    std::unique_ptr<CouponClaims> coupons;
    RecordingToastView toasts;
    int quits = 0;

private:
    services::ServiceConfig config_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace flow_test
