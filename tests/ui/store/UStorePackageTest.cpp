/*
 * Drives the store's package tab as a player would, through clicks and the payment dialog, and
 * checks what each outcome does to the cards, the goods, the attention dots and the width of the
 * grid. The tests open the store first, read a value such as the grid's width, then buy, cancel or
 * leave a payment pending and compare. State that the store reads on opening, such as language,
 * clock and gems, is set before the package tab is opened. Paths end in a slash where a child name
 * is to follow.
 */
#include "data/PurchasingData.h"
#include "engine/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/screens/store/StoreSupport.h"
#include "ui/screens/store/UStorePackageContents.h"
#include "ui/screens/store/UStorePackageElement.h"
#include "ui/store/StoreFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using Element = UStorePackageElement;

class UStorePackageTest : public testing_support::StoreFixture
{
protected:
    // Listens to the three auto-equip attention events before a test opens the store. Signals that
    // switch a dot off add nothing, so dots counts how often one was raised, and a purchase that
    // raises each event once ends at 3.
    UStorePackageTest()
    {
        for (const auto event :
             {UIManager::eAttentionEvent::WeaponAutoButten, UIManager::eAttentionEvent::ArmorAutoButten,
              UIManager::eAttentionEvent::PartnerAuto})
            watch.push_back(UIManager::Instance().OnAttention(event).Connect([this](eAttentionType, bool on)
                                                                             { dots += on ? 1 : 0; }));
    }
    // With no argument this gives the grid's own path, which GridWidth and the card listing use. A
    // card name added to it must bring its own slash before a child's name.
    static std::string Grid(const std::string& path = "")
    {
        return Store("PackageContents/Viewport/Content/Packages/" + path);
    }
    static std::string Featured(const std::string& path)
    {
        return Store("PackageContents/Viewport/Content/StarterPackageLayer/" + path);
    }
    static std::string Dialog(const std::string& path) { return "SandboxPayment/" + path; }
    // Reads the width set on the grid's rectangle, not the screen size, so differences can be
    // compared with cell size and spacing in the same units.
    float GridWidth() const
    {
        return static_cast<engine::RectTransform&>(driver.Find(Grid())->transform()).sizeDelta().x;
    }
    void OpenPackages()
    {
        OpenStore();
        // ASSERT_TRUE needs a void function, and a failure here leaves this helper without
        // stopping the test that called it.
        ASSERT_TRUE(driver.Click(Tab("Btn_Package")));
    }
    // Holds the connections made in the constructor, whose handlers write to dots through this
    // fixture.
    std::vector<engine::Connection> watch;
    int dots = 0;
};

// With the game's fonts, in every language: a package card's description reads whole inside its
// balloon, and every goods amount of the package, daily and weekly cards reads whole under its
// icon, not over it.
TEST_F(UStorePackageTest, CardTextsReadWholeInsideTheirBoxes)
{
    // Stays in scope for the whole test, so the measurements in all five languages are made with
    // it in place.
    testing_support::RealFonts fonts;
    // Edges count as inside: a text that exactly touches its box still passes.
    const auto within = [](engine::Rect inner, engine::Rect outer)
    {
        return inner.y >= outer.y && inner.yMax() <= outer.yMax() && inner.x >= outer.x &&
               inner.xMax() <= outer.xMax();
    };
    // Counts the amounts really checked, because checkGoods skips slots silently and would
    // otherwise pass on cards it found nothing in.
    int amounts = 0;
    const auto checkGoods = [&](const std::string& card)
    {
        for (int slot = 1; slot <= 6; ++slot)
        {
            const std::string at = card + "IconLayer/Slot" + std::to_string(slot) + "/";
            const engine::GameObject* found = driver.Find(at);
            // A hero's slot shows no amount.
            if (!found || !found->activeInHierarchy() || driver.Text(at + "Text_Amount").empty())
                continue;
            ++amounts;
            EXPECT_TRUE(driver.DrawsWhole(at + "Text_Amount"));
            const engine::Rect amount = driver.DrawnTextRect(at + "Text_Amount");
            EXPECT_TRUE(within(amount, driver.ScreenRect(at)));
            // y grows upward here, so the top of the drawn text has to stay at or below the middle
            // of the icon.
            EXPECT_LE(amount.yMax(), driver.ScreenRect(at + "Icon").center().y) << at;
        }
    };
    // Gives the paths of the direct children that are switched on, each ending in a slash so a
    // child name can be added. The parent path must end in a slash too. A child named Packages is
    // left out.
    const auto cards = [this](const std::string& parent)
    {
        std::vector<std::string> names;
        const engine::Transform& t = driver.Find(parent)->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i).gameObject().activeSelf() && t.GetChild(i).gameObject().name() != "Packages")
                names.push_back(parent + t.GetChild(i).gameObject().name() + "/");
        return names;
    };
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        SCOPED_TRACE(static_cast<int>(lang));
        // Has to be set before the store opens, as each round checks the texts of a freshly opened
        // store. The exit click at the end of the round makes room for the next.
        language = lang;
        OpenPackages();
        std::vector<std::string> shown = cards(Grid());
        // The featured card lies outside the grid, so the listing above does not find it.
        shown.push_back(Featured(""));
        for (const std::string& card : shown)
        {
            EXPECT_TRUE(driver.DrawsWhole(card + "Image_TextBalloon/Text_Description"));
            // Clear of the balloon's frame (24 units of its sliced picture).
            const std::string balloon = card + "Image_TextBalloon";
            const engine::Rect face = driver.ScreenRect(balloon);
            // Turns the 24 units into screen size by the balloon's drawn height over its own
            // height. A balloon 100 units high drawn 50 high has a scale of one half, so its frame
            // is 12.
            const float frame =
                24.0f * face.height /
                static_cast<engine::RectTransform&>(driver.Find(balloon)->transform()).rect().height;
            EXPECT_TRUE(
                within(driver.DrawnTextRect(balloon + "/Text_Description"),
                       {face.x + frame, face.y + frame, face.width - 2 * frame, face.height - 2 * frame}))
                << card;
            checkGoods(card);
        }
        // These cards are checked for their goods alone, not for a balloon. The periodic tab is
        // clicked on both passes, before the daily or weekly tab inside it.
        for (const auto& [tab, contents] :
             {std::pair{"Btn_Daily", "DailyContents/"}, {"Btn_Weekly", "WeeklyContents/"}})
        {
            ASSERT_TRUE(driver.Click(Tab("Btn_Periodic")));
            ASSERT_TRUE(driver.Click(Tab(tab)));
            for (const std::string& card : cards(Store(contents)))
                checkGoods(card);
        }
        ASSERT_TRUE(driver.Click(Store("Btn_Exit")));
    }
    // Five languages at more than twenty amounts each on average: 100 is not enough, 101 is. A
    // renamed slot or an empty tab would fail here instead of passing unseen.
    EXPECT_GT(amounts, 5 * 20);
}

TEST_F(UStorePackageTest, ABoughtOutCardLeavesTheGridAfterItsPaymentAndGrantsOnce)
{
    OpenPackages();
    // Taken while the card is still in the grid, to measure how much the grid shrinks once it has
    // gone.
    const float width = GridWidth();
    const std::string card = "AutoWeaponPackageLayer/";
    EXPECT_EQ(driver.Text(Grid(card + Element::kPrice)), "$9.99");
    EXPECT_EQ(driver.Text(Grid(card + Element::kCount)), "Purchases left 1/1");

    ASSERT_TRUE(driver.Click(Grid(card + Element::kBuy)));
    EXPECT_TRUE(driver.IsVisible(Dialog("Panel")));
    EXPECT_EQ(driver.Text(Dialog("Panel/Text_Price")), "$9.99");
    EXPECT_EQ(driver.Text(Dialog("Panel/Text_Product")), driver.Text(Grid(card + Element::kName)));
    EXPECT_EQ(Count("autoweaponpack_01"), 0) << "nothing before the answer";
    Answer("Btn_Buy");

    EXPECT_EQ(Count("autoweaponpack_01"), 1);
    // One for each event the constructor listens to. It also fails if the purchase raises one of
    // them twice.
    EXPECT_EQ(dots, 3) << "the auto-upgrade dots come with the goods";
    EXPECT_FALSE(driver.Find(Grid("AutoWeaponPackageLayer"))->activeSelf());
    // Two rows of eleven cards need six columns and ten cards need five, so the grid loses exactly
    // one cell and one gap.
    const auto& grid = *driver.Find(Grid())->GetComponent<engine::ui::GridLayoutGroup>();
    EXPECT_FLOAT_EQ(width - GridWidth(), grid.cellSize().x + grid.spacing().x)
        << "eleven cards in two rows, now ten";
    EXPECT_TRUE(provider->Unacknowledged("me").empty()) << "acknowledged once saved";

    // The same payment handed over again (a second start finds it) grants nothing.
    Player::SnapshotDataProperty().Purchasing().RestorePurchases();
    // The count would be 2 if the restored payment were granted again.
    EXPECT_EQ(Count("autoweaponpack_01"), 1);
}

// A sale's days left show only in its last year, as the events' do: an end years away has no count.
TEST_F(UStorePackageTest, ACardCountsItsDaysOnlyInItsSalesLastYear)
{
    const std::string card = "AutoWeaponPackageLayer/";
    // The end is read from the product itself, so the cases below stay right when the sale's date
    // changes.
    const DateTime end = StoreSupport::Product(15, "test").PurchasingPeriod;
    struct Case
    {
        std::chrono::hours beforeEnd;
        std::string shown;
    };
    // Ten years and 400 days both lie beyond a year and show nothing. The second is close enough
    // to catch a limit set too wide, and ten days shows the count itself.
    const Case cases[] = {{std::chrono::hours{24 * 3650}, ""},
                          {std::chrono::hours{24 * 400}, ""},
                          {std::chrono::hours{24 * 10}, "Days left: 10"}};
    for (const Case& c : cases)
    {
        // The cast brings the difference to the clock's own duration type. The time is set before
        // the store opens, since the label is read straight after opening.
        clock().SetUtcNow(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(end - c.beforeEnd));
        OpenPackages();
        EXPECT_EQ(driver.Text(Grid(card + Element::kPeriod)), c.shown)
            << c.beforeEnd.count() << " h before the end";
        ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
        Frames(60);
    }
}

TEST_F(UStorePackageTest, ACancelledPaymentGrantsNothingAndRaisesNoDots)
{
    // A known amount that is not zero, so both a gift and a charge would show in the check at the
    // end.
    Save().SetGem(10);
    OpenPackages();
    const float width = GridWidth();
    ASSERT_TRUE(driver.Click(Grid("AutoGrowthPackageLayer/" + std::string(Element::kBuy))));
    Answer("Btn_Cancel");
    EXPECT_EQ(Count("autogrowthpack_01"), 0);
    EXPECT_EQ(dots, 0);
    EXPECT_TRUE(driver.Find(Grid("AutoGrowthPackageLayer"))->activeSelf());
    // The card is still there, so the grid must not have given up a column.
    EXPECT_FLOAT_EQ(GridWidth(), width);
    EXPECT_EQ(Save().Gem(), 10);
    EXPECT_TRUE(provider->Unacknowledged("me").empty());
}

TEST_F(UStorePackageTest, AFeaturedCardOutsideTheGridNeverMovesItsWidth)
{
    Save().SetGem(0);
    OpenPackages();
    const float width = GridWidth();
    ASSERT_TRUE(driver.Click(Featured(Element::kBuy)));
    Answer("Btn_Buy");
    // Starting from zero, the balance is exactly what the package gives.
    EXPECT_EQ(Save().Gem(), 300);
    EXPECT_FALSE(driver.Find(Featured(""))->activeSelf());
    // The bought card hides, but it held no cell of the grid, so the width stays as it was.
    EXPECT_FLOAT_EQ(GridWidth(), width);
}

TEST_F(UStorePackageTest, APendingPaymentGrantsNothing)
{
    // No confirmation is asked for here, so the test has no dialog to answer and the outcome set
    // on the next line decides the purchase.
    provider->SetConfirmation(nullptr);
    provider->SetOutcome(services::ServiceConfig::Payments::Outcome::Pending);
    Save().SetGem(0);
    OpenPackages();
    ASSERT_TRUE(driver.Click(Featured(Element::kBuy)));
    // Gives the outcome two frames to arrive, so the checks below do not pass just because nothing
    // has been handled yet.
    Frames(2);
    EXPECT_EQ(Save().Gem(), 0);
    EXPECT_TRUE(driver.Find(Featured(""))->activeSelf());
}

// Coins are minutes of idle gold, shown in hours; amounts have separators and no decimals.
TEST_F(UStorePackageTest, GoodsShowInTheirOwnUnits)
{
    OpenPackages();
    EXPECT_EQ(driver.Text(Grid("AutoWeaponPackageLayer/IconLayer/Slot1/Text_Amount")), "x3");
    EXPECT_EQ(driver.Text(Featured("IconLayer/Slot1/Text_Amount")), "x300");
    EXPECT_FALSE(driver.Find(Grid("AutoWeaponPackageLayer/SalesMark"))->activeSelf())
        << "no sales mark at all";
    // A second card with the mark on shows that the check above does not pass merely because marks
    // are off everywhere.
    EXPECT_TRUE(driver.Find(Grid("AutoGrowthPackageLayer/SalesMark"))->activeSelf());
}

} // namespace
