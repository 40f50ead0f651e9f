/*
 * Builds a complete signed-in game on temporary files, so account screens can be tested against
 * real local services without touching the device. The constructor opens the database, stacks the
 * services on it, hands them to the network manager and the player, signs in a guest and only then
 * opens the interface. Tests advance with Step or Seconds, which let the store finish its work
 * before each frame, and look at the recorded toasts, saved settings, opened links and quit
 * requests. The destructor takes the fakes out of the global hooks again.
 */
#pragma once

#include "core/Platform.h"
#include "core/RuntimePreference.h"
#include "engine/MainThreadDispatcher.h"
#include "flow/CouponClaims.h"
#include "flow/NetworkManager.h"
#include "flow/ToastMessageManager.h"
#include "flow/ToastView.h"
#include "player/PlayerContext.h"
#include "player/PreferenceLink.h"
#include "services/local/IdTokenSigner.h"
#include "services/local/LocalAuthService.h"
#include "services/local/LocalCouponLedger.h"
#include "services/local/LocalGameServicesClient.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"
#include "support/TempDir.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/UrlOpener.h"
#include "ui/screens/account/UOptionUI.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support
{

// Counts the writes of the settings file.
class PreferenceRecorder final : public PreferenceLink
{
public:
    void SetConsentedGDPR(bool) override {}
    // Keeps a full copy of the settings as they were at each save, so later changes do not alter
    // earlier records.
    void SavePreference() override { saved.push_back(RuntimePreference::Preference()); }
    std::vector<RuntimePreference::Settings> saved;
};

class ToastRecorder final : public ToastView
{
public:
    void ShowToast(const std::string& message, eToastLength) override { shown.push_back(message); }
    // Hiding is ignored, so the list is a history of messages and not what is on screen now.
    void HideToast() override {}
    std::vector<std::string> shown;
};

// The game's canvas over a guest signed in to the local services of a data folder (accounts, saves
// and the coupon record in its database), the settings file and the toasts recorded, and the
// browser, clipboard and battery of the device faked.
class AccountFixture : public GameUIFixture
{
protected:
    AccountFixture(services::ServiceConfig config = {}) : config_(std::move(config))
    {
        engine::MainThreadDispatcher::Shared().Clear();
        RuntimePreference::Reset();
        LocalizingManager::SetLanguageSource([] { return RuntimePreference::Preference().Language; });
        RuntimePreference::Preference().Language = eLanguage::English;
        std::string error;
        db = services::SqliteDatabase::Open(folder.Path() / "cloud.db", error);
        EXPECT_TRUE(db) << error;
        signer = services::IdTokenSigner::ForInstall(folder.Path() / "install.key", error);
        auth = std::make_unique<services::LocalAuthService>(*db, folder.Path() / "session.json", *signer,
                                                            config_.auth);
        games = std::make_unique<services::LocalGameServicesClient>(*signer, config_.gameServices);
        // The store gets a connection of its own to the database file that the accounts and
        // coupons use through db.
        store = std::make_unique<services::SqliteDocumentStore>(
            services::SqliteDatabase::Open(folder.Path() / "cloud.db", error),
            [this]
            {
                // Looked up on each call because nobody is signed in yet at this point; without a
                // user the id is empty.
                const auto* user = auth->CurrentUser();
                return user ? user->Uid : std::string{};
            },
            config_.store);
        ledger = std::make_unique<services::LocalCouponLedger>(*db);
        coupons = std::make_unique<CouponClaims>(*ledger);
        NetworkManager::Settings settings;
        // A quit request is only counted, so the test process keeps running.
        settings.Quit = [this] { ++quits; };
        NetworkManager::Instance().Setup({auth.get(), store.get(), games.get()}, settings);
        ToastMessageManager::Instance().SetView(&toasts);
        PlayerContext context;
        context.Clock = &clock();
        context.Network = &NetworkManager::Instance();
        context.Preference = &preferences;
        context.Coupons = coupons.get();
        Player::Reset(std::move(context));
        NetworkManager::Instance().GenerateAnnoymously();
        // Lets the answers to the sign-in arrive before the player's values are set below.
        Step(5);
        Player::Data().SetCurrentStageIndex(1);
        Player::Data().SetIsStageClearUpdateReward(true);
        UrlOpener::SetAllowList(
            {"https://idlerpg.example.org/contact", "mailto:support@idlerpg.example.org"});
        UrlOpener::SetLauncher(
            [this](const std::vector<std::string>& argv)
            {
                // The last argument is taken as the address, and true reports a successful launch.
                opened.push_back(argv.back());
                return true;
            });
        Platform::SetClipboardWriter(
            [this](std::string_view text)
            {
                clipboard = text;
                return true;
            });
        // Reads the field on every call, so a test can change the battery level while the
        // interface is open.
        Platform::SetBatteryReader([this] { return battery; });
        Open();
    }
    ~AccountFixture() override
    {
        // The order matters: the flush lets the store finish, then the clear drops whatever is
        // still queued for the main thread. The hooks go next, because their lambdas point into
        // this fixture.
        store->Flush();
        engine::MainThreadDispatcher::Shared().Clear();
        UrlOpener::SetLauncher(nullptr);
        UrlOpener::SetAllowList({});
        Platform::SetClipboardWriter(nullptr);
        Platform::SetBatteryReader(nullptr);
        RuntimePreference::Reset();
    }

    // Frames, each after the store's thread has answered what was asked before it.
    void Step(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            store->Flush();
            Frames(1);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 2.1 s becomes 126 even if the product comes out
    // slightly below it.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    static std::string Option(const std::string& path = "") { return Safe("UMainUI/OptionRect/" + path); }
    UOptionUI& OptionUI() const
    {
        return *dynamic_cast<UOptionUI*>(UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::Option));
    }
    // From the menu bar, the slide let run to its end.
    void OpenOptions()
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(driver.Click(Menu("Btn_Option")));
        Step(40);
        ASSERT_FALSE(OptionUI().IsSliding());
    }
    services::DocumentStore::Json Stored(const std::string& uid)
    {
        // Waits for pending writes so the read sees them. A missing document and a failed read
        // both come back as an empty value.
        store->Flush();
        auto read = store->AdminGet("User", uid);
        return read.status == services::DocumentStore::Status::Ok ? read.body
                                                                  : services::DocumentStore::Json();
    }
    static NetworkManager& Network() { return NetworkManager::Instance(); }

    // Members are destroyed in reverse order, so the folder outlives the database, and the
    // database outlives the services built on it.
    TempDir folder{"idlerpg-account"};
    std::unique_ptr<services::SqliteDatabase> db;
    std::unique_ptr<services::IdTokenSigner> signer;
    std::unique_ptr<services::LocalAuthService> auth;
    std::unique_ptr<services::LocalGameServicesClient> games;
    std::unique_ptr<services::SqliteDocumentStore> store;
    std::unique_ptr<services::LocalCouponLedger> ledger;
    std::unique_ptr<CouponClaims> coupons;
    PreferenceRecorder preferences;
    ToastRecorder toasts;
    std::vector<std::string> opened;
    std::string clipboard;
    float battery = 0.5f;
    int quits = 0;

private:
    // Initialised after the members above, so whatever needs it has to be built in the constructor
    // body.
    services::ServiceConfig config_;
};

} // namespace testing_support
