#pragma once

#include "engine/MainThreadDispatcher.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "flow/StorePayment.h"
#include "services/local/LocalPaymentProvider.h"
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
};

} // namespace testing_support
