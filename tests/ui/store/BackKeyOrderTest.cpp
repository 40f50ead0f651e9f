#include "ui/framework/UExitUI.h"
#include "ui/screens/store/UStoreCurrencyElement.h"
#include "ui/store/StoreFixture.h"

#include <gtest/gtest.h>

namespace
{

using Row = GameUI::Row;

// The back key closes what the player is looking at first: the payment dialog before the store
// under it, an offer before anything under it and instead of the quit popup, and the quit popup
// before an offer it covers.
class BackKeyOrderTest : public testing_support::StoreFixture
{
protected:
    static UBaseSubUI& Screen(Row row) { return *UIManager::Instance().GameUIRoot()->Screen(row); }
    static bool Shown(Row row) { return Screen(row).IsActive(); }
    static bool StoreOpen() { return UIManager::Instance().Main()->SubUI() == UMainUI::eSubUI::Store; }
    void Back()
    {
        driver.BackKey();
        Frames(2);
    }
};

TEST_F(BackKeyOrderTest, ThePaymentDialogIsCancelledBeforeTheStoreUnderItCloses)
{
    Save().SetGem(0);
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Currency")));
    ASSERT_TRUE(driver.Click(Store("CurrencyContents/GemPack2/") + UStoreCurrencyElement::kBuy));
    ASSERT_TRUE(dialog.Showing());
    Frames(1);
    Back();
    EXPECT_FALSE(dialog.Showing());
    EXPECT_EQ(Save().Gem(), 0) << "nothing paid";
    EXPECT_TRUE(StoreOpen()) << "the store stays under the dialog the key closed";
    Back();
    EXPECT_FALSE(StoreOpen());
    EXPECT_FALSE(Shown(Row::ExitUI));
}

TEST_F(BackKeyOrderTest, AnOfferClosesFirstAndTheQuitPopupOverAnOfferClosesBeforeIt)
{
    for (Row offer : {Row::AdPopupUI, Row::DellaPopupUI, Row::LevelPopupU})
    {
        SCOPED_TRACE(static_cast<int>(offer));
        Screen(offer).Enable();
        Back();
        EXPECT_FALSE(Shown(offer));
        EXPECT_FALSE(Shown(Row::ExitUI)) << "the key closed the offer the player was looking at";
    }

    OpenStore();
    Screen(Row::AdPopupUI).Enable();
    Back();
    EXPECT_FALSE(Shown(Row::AdPopupUI));
    EXPECT_TRUE(StoreOpen()) << "the store under the offer stays";
    Back();
    EXPECT_FALSE(StoreOpen());

    Screen(Row::AdPopupUI).Enable();
    UIManager::Instance().Exit()->Enable();
    Back();
    EXPECT_FALSE(Shown(Row::ExitUI));
    EXPECT_TRUE(Shown(Row::AdPopupUI)) << "the quit popup was over it";
}

} // namespace
