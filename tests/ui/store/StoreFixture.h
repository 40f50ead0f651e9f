#pragma once

#include "engine/MainThreadDispatcher.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "flow/AdMobManager.h"
#include "flow/StorePayment.h"
#include "services/local/LocalPaymentProvider.h"
#include "services/local/SimulatedAdProvider.h"
#include "services/local/SqliteDatabase.h"
#include "support/TempDir.h"
#include "ui/framework/UIAttentionRelay.h"
#include "ui/results/ResultFixture.h"
#include "ui/screens/store/SandboxPaymentDialog.h"
#include "ui/screens/store/UStoreUI.h"

#include <memory>
#include <string>

namespace testing_support
{

// The game's canvas with the HUD open, a player who finished the summon tutorials, and the store's
// payments going through the local provider's ledger and the sandbox dialog (or, headless, the
// configured outcome). Commits are recorded.
class StoreFixture : public GameUIFixture
{
protected:
    static constexpr std::int64_t kSummonGuides = 0x100 | 0x200 | 0x400;

    StoreFixture()
    {
        engine::PlayerPrefs::Reset();
        engine::MainThreadDispatcher::Shared().Clear();
        OpenLedger();
        PlayerContext context;
        context.Network = &network;
        context.CoinEffect = &coins;
        context.Payment = payment.get();
        context.Clock = &clock();
        context.Attention = &attention;
        Player::Reset(context);
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        data->SetGuideBitMask(kSummonGuides);
        Player::Initialize(std::move(data));
        Open();
    }
    ~StoreFixture() override
    {
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
        engine::MainThreadDispatcher::Shared().Clear();
        engine::PlayerPrefs::Reset();
    }

    // The ledger file with the provider over it, asking through the sandbox dialog.
    void OpenLedger()
    {
        std::string error;
        db = services::SqliteDatabase::Open(folder.Path() / "cloud.db", error);
        ASSERT_TRUE(db) << error;
        provider = std::make_unique<services::LocalPaymentProvider>(*db, services::ServiceConfig::Payments{});
        provider->SetConfirmation(&dialog);
        payment = std::make_unique<StorePayment>(*provider, [] { return std::string("me"); });
    }

    static SnapshotData& Save() { return Player::Data(); }
    static std::string Store(const std::string& path = "") { return Safe("UMainUI/StoreRect/" + path); }
    static std::string Tab(const std::string& button) { return Store("Tabs/" + button); }
    UStoreUI& StoreUI() const
    {
        return *dynamic_cast<UStoreUI*>(UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::Store));
    }
    // From the menu bar, the slide let run to its end.
    void OpenStore()
    {
        ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
        Frames(40);
        ASSERT_FALSE(StoreUI().IsSliding());
    }
    engine::ui::Label& LabelAt(const std::string& path) const
    {
        return *driver.Find(path)->GetComponentInChildren<engine::ui::Label>(true);
    }
    // The store's question answered in its dialog ("Btn_Buy" or "Btn_Cancel"), and the answer's
    // frame run.
    void Answer(const char* button)
    {
        ASSERT_TRUE(dialog.Showing());
        // Drawn once before the finger can reach it.
        Frames(1);
        ASSERT_TRUE(driver.Click(std::string("SandboxPayment/Panel/") + button));
        Frames(2);
        EXPECT_FALSE(dialog.Showing());
    }
    static std::int64_t Count(const std::string& product)
    {
        const auto& state = Save().PurchasingState();
        const auto found = state.find(product);
        return found == state.end() ? 0 : found->second;
    }
    // The simulated ad SDK, loading at once; its shows end as `outcomes` say (empty: every show
    // pays).
    void StartAds(std::vector<services::EngagementConfig::Ads::Outcome> outcomes = {})
    {
        services::EngagementConfig::Ads settings;
        settings.sdkKey = std::string(86, 'k');
        settings.unitId = "0123456789abcdef";
        settings.loadSeconds = 0.0;
        settings.showOutcomes = std::move(outcomes);
        ads = std::make_unique<services::SimulatedAdProvider>(settings, nullptr);
        AdMobManager::Settings wiring;
        wiring.SdkKey = settings.sdkKey;
        wiring.UnitId = settings.unitId;
        wiring.CountWatched = [] {};
        AdMobManager::Instance().Start(*ads, std::move(wiring));
        Frames(3);
    }
    // Frames of 1/60 s for `seconds`.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    TempDir folder{"idlerpg-store"};
    std::unique_ptr<services::SqliteDatabase> db;
    std::unique_ptr<services::LocalPaymentProvider> provider;
    SandboxPaymentDialog dialog;
    std::unique_ptr<StorePayment> payment;
    CommitRecorder network;
    CoinRecorder coins;
    // The model's red dots reach the interface, as in the game.
    UIAttentionRelay attention;
    std::unique_ptr<services::SimulatedAdProvider> ads;
};

} // namespace testing_support
