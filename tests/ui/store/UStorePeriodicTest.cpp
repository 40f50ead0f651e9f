/*
 * Checks the store's limited offers: a daily package, gem packs with a doubled first purchase, and
 * free gems followed by ads. Purchases go through Buy, which answers the payment dialog, while the
 * free gems are taken directly from their button. Time is moved by hand, and frames are then run
 * so that the cards can redraw. Results stay in the save, so the tests compare both the saved
 * amounts and the texts on the cards.
 */
#include "core/Culture.h"
#include "flow/AdMobManager.h"
#include "player/SnapshotDataProperty.h"
#include "services/local/SimulatedAdProvider.h"
#include "ui/framework/SwitchButton.h"
#include "ui/screens/store/UStoreAssetElement.h"
#include "ui/screens/store/UStoreCurrencyElement.h"
#include "ui/screens/store/UStoreFreeGemLayer.h"
#include "ui/store/StoreFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using Offer = UStoreFreeGemLayer;

class UStorePeriodicTest : public testing_support::StoreFixture
{
protected:
    static std::string Daily(const std::string& path) { return Store("DailyContents/" + path); }
    static std::string Pack(int index, const std::string& path)
    {
        return Store("CurrencyContents/GemPack" + std::to_string(index) + "/" + path);
    }
    static std::string Free(const std::string& path) { return Daily("FreeGem/" + path); }
    // Needs a button that is on and leads to a payment: without the dialog the helper stops before
    // the second click. The two frames at the end let the answer reach the save and the card, so
    // callers can check at once.
    void Buy(const std::string& button)
    {
        ASSERT_TRUE(driver.Click(button));
        ASSERT_TRUE(dialog.Showing());
        // Drawn once before the finger can reach it.
        Frames(1);
        ASSERT_TRUE(driver.Click("SandboxPayment/Panel/Btn_Buy"));
        Frames(2);
    }
    // Reads the switch's own on state, which decides the look. A button that is off can still
    // receive a click.
    bool On(const std::string& button) const
    {
        return driver.Find(button)->GetComponent<SwitchButton>()->IsOn();
    }
    // Closes the reward panel the grant opened.
    void CloseResult()
    {
        // The next click on the store waits for this: the tests close the panel after each gift
        // before they use the offer again.
        auto* result = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result);
        result->Disable();
        Frames(1);
    }
};

// A sold-out daily card stays, with its buy button off, until the day change gives its limit back.
TEST_F(UStorePeriodicTest, ASoldOutDailyCardKeepsItsOffLookUntilTheDayChanges)
{
    // Two hours before midnight, so the three hours added later land at 01:00 on 31 December, a
    // new day in the same year.
    clock().SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 22h);
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Periodic")));
    const std::string card = "DailyGemPackage/";
    EXPECT_EQ(driver.Text(Daily(card + UStoreAssetElement::kLeftCount)), "Purchases left 1/1");
    EXPECT_EQ(driver.Text(Daily(card + UStoreAssetElement::kPrice)), "$0.99");
    // Coins are minutes of idle gold: two hours, in the one form every store card uses.
    EXPECT_EQ(driver.Text(Daily(card + "IconLayer/Slot2/Text_Amount")), "2h of gold");
    const std::int64_t gems = Save().Gem();
    Buy(Daily(card + UStoreAssetElement::kBuy));
    EXPECT_EQ(Save().Gem(), gems + 60);
    EXPECT_TRUE(driver.IsVisible(Daily("DailyGemPackage")));
    EXPECT_EQ(driver.Text(Daily(card + UStoreAssetElement::kLeftCount)), "Purchases left 0/1");
    EXPECT_FALSE(On(Daily(card + UStoreAssetElement::kBuy)));
    // A tap on the off button buys nothing.
    ASSERT_TRUE(driver.Click(Daily(card + UStoreAssetElement::kBuy)));
    // The click itself succeeds, so the missing dialog is the proof that the off button starts no
    // payment.
    EXPECT_FALSE(dialog.Showing());

    ASSERT_TRUE(driver.Click(Store(UStoreUI::kExit)));
    clock().Advance(3h);
    // Moving the clock is not relied on to announce the new day, so the change is reported by hand
    // while the store is closed.
    Player::SnapshotDataProperty().OnDayChanged();
    OpenStore();
    EXPECT_EQ(driver.Text(Daily(card + UStoreAssetElement::kLeftCount)), "Purchases left 1/1");
    EXPECT_TRUE(On(Daily(card + UStoreAssetElement::kBuy)));
}

// The first purchase of a gem pack gives twice its gems, under the badge that says so.
TEST_F(UStorePeriodicTest, AGemPacksFirstPurchaseDoublesAndItsBadgeGoes)
{
    Save().SetGem(0);
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Currency")));
    EXPECT_TRUE(driver.IsVisible(Pack(2, "FirstPurchase")));
    EXPECT_EQ(driver.Text(Pack(2, UStoreCurrencyElement::kFirst)), LocalizingManager::GetLocalizing(533));
    EXPECT_FALSE(driver.IsVisible(Pack(2, UStoreCurrencyElement::kSalesMark)));
    EXPECT_EQ(driver.Text(Pack(2, UStoreCurrencyElement::kCount)), "x550");
    Buy(Pack(2, UStoreCurrencyElement::kBuy));
    // Twice the 550 on the card. The second purchase below adds 550 once, which makes 1650.
    EXPECT_EQ(Save().Gem(), 1100);
    EXPECT_FALSE(driver.IsVisible(Pack(2, "FirstPurchase")));
    EXPECT_TRUE(driver.IsVisible(Pack(2, UStoreCurrencyElement::kSalesMark)));
    EXPECT_EQ(driver.Text(Pack(2, UStoreCurrencyElement::kSales)), "+10% bonus");
    EXPECT_TRUE(driver.IsVisible(Pack(3, "FirstPurchase"))) << "another pack keeps its own badge";
    Buy(Pack(2, UStoreCurrencyElement::kBuy));
    EXPECT_EQ(Save().Gem(), 1650) << "the second purchase gives the pack's amount";
}

TEST_F(UStorePeriodicTest, TheFreeGemsThenThreeAdsAMinuteApart)
{
    StartAds();
    // True means the gift is still waiting to be taken: the click below turns it to false.
    Save().SetIsGivedGem(true);
    Save().SetGem(0);
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Periodic")));
    EXPECT_EQ(driver.Text(Free(Offer::kButtonText)), "x200");
    EXPECT_FALSE(driver.IsVisible(Free(Offer::kAdIcon)));
    EXPECT_FALSE(driver.IsVisible(Free("LeftCount")));
    // Drops the commits made while opening the store, so the single one counted below belongs to
    // the gift.
    network.commits.clear();
    ASSERT_TRUE(driver.Click(Free(Offer::kButton)));
    EXPECT_EQ(Save().Gem(), 200);
    EXPECT_FALSE(Save().IsGivedGem());
    EXPECT_EQ(network.commits.size(), 1u) << "the gift is saved soon";
    CloseResult();
    EXPECT_EQ(driver.Text(Free(Offer::kButtonText)), "500");
    EXPECT_TRUE(driver.IsVisible(Free(Offer::kAdIcon)));
    EXPECT_EQ(driver.Text(Free(Offer::kLeftCount)), "Ads left 3/3");

    ASSERT_TRUE(driver.Click(Free(Offer::kButton)));
    // The ad and its reward need a few frames to run before the balance is read.
    Frames(3);
    // The 200 of the gift and 500 for the first ad.
    EXPECT_EQ(Save().Gem(), 700);
    CloseResult();
    EXPECT_EQ(driver.Text(Free(Offer::kLeftCount)), "Ads left 2/3");
    EXPECT_FALSE(driver.IsInteractable(Free(Offer::kButton)));
    // Some of the minute has already passed in the frames above, so the whole seconds left are 59.
    EXPECT_EQ(driver.Text(Free(Offer::kButtonText)), "00:59");
    clock().Advance(60s);
    Frames(2);
    EXPECT_TRUE(driver.IsInteractable(Free(Offer::kButton)));
    EXPECT_EQ(driver.Text(Free(Offer::kButtonText)), "500");

    // Takes the two ads that are left, waiting out the minute after each. The balance goes from
    // 700 to 1200 to 1700 and the count from 2 to 0.
    for (int ad = 0; ad < 2; ++ad)
    {
        ASSERT_TRUE(driver.Click(Free(Offer::kButton))) << ad;
        Frames(3);
        CloseResult();
        clock().Advance(60s);
        Frames(2);
    }
    EXPECT_EQ(Save().Gem(), 1700);
    EXPECT_EQ(Save().DailyADGemCount(), 0);
    EXPECT_FALSE(driver.IsVisible(Free("LeftCount")));
    // The last wait is over, yet the button stays off because no ads are left. It shows the reward
    // again and not a countdown.
    EXPECT_FALSE(driver.IsInteractable(Free(Offer::kButton)));
    EXPECT_EQ(driver.Text(Free(Offer::kButtonText)), "500");
}

// The wait is in the save: a new run half way through it counts down the rest.
TEST_F(UStorePeriodicTest, TheAdWaitSurvivesARestart)
{
    Save().SetIsGivedGem(false);
    Save().SetDailyADGemCount(2);
    // As the last run wrote it, thirty seconds ago.
    Save().SetDailyADGemTargetTime(Culture::FormatDateTime(Player::SnapshotDataProperty().UtcNow() + 30s));
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Periodic")));
    EXPECT_EQ(driver.Text(Free(Offer::kButtonText)), "00:29");
    EXPECT_FALSE(driver.IsInteractable(Free(Offer::kButton)));
    clock().Advance(30s);
    Frames(2);
    EXPECT_TRUE(driver.IsInteractable(Free(Offer::kButton)));
}

} // namespace
