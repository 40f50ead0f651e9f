/*
 * Drives the offer popups the way a player does: a test opens a screen through its Row, clicks by
 * path, answers the sandbox payment dialog, and then reads the result from the labels, the sprites
 * and the save. The fixture's canvas, save, ledger and recorders are shared by the steps within
 * one test, so loops put back what a round changed before the next begins. A buy runs in two
 * steps, since the offer closes on the click while the purchase count moves only once the dialog
 * is answered. The later tests cover the advertisement popup, with its success and cancel
 * callbacks, and the once-only marks kept in the device's preferences.
 */
#include "ui/screens/store/UOfferPopupUI.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/OfferPopupLink.h"
#include "data/PurchasingData.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "flow/AdMobManager.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/SwitchButton.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/screens/store/CharacterBrieflyInfoPopup.h"
#include "ui/screens/store/StoreGoods.h"
#include "ui/screens/store/UAdvertisementUI.h"
#include "ui/screens/store/URosePopupUI.h"
#include "ui/screens/store/UStoreFirstPuchasingLayer.h"
#include "ui/store/StoreFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace
{

using Row = GameUI::Row;
using Offer = UOfferPopupUI;
using Gift = UStoreFirstPuchasingLayer;

// Expected texts go through the same lookup by key as the interface's strings, so a comparison
// pins which key a label shows and not its wording.
std::string Text(std::int32_t key)
{
    return LocalizingManager::GetLocalizing(key);
}

// Addresses a screen in two ways: as an object through its Row, for state no label shows, and as a
// path under the safe area, for what the driver clicks and reads. Both start from the same Row, so
// a test names a screen once.
class UOfferPopupUITest : public testing_support::StoreFixture
{
protected:
    static UBaseSubUI& Screen(Row row) { return *UIManager::Instance().GameUIRoot()->Screen(row); }
    template <typename T>
    static T& ScreenAs(Row row)
    {
        // T must be the class the row's screen really has, because the cast's result is
        // dereferenced directly.
        return *dynamic_cast<T*>(&Screen(row));
    }
    static std::string At(Row row, const std::string& path)
    {
        // The parentheses join "/" and the path into a std::string first, so the sum also works
        // when the child name is a plain C string.
        return Safe(GameUI::ChildName(row) + ("/" + path));
    }
    bool Shown(Row row) const { return Screen(row).IsActive(); }
    std::string Sprite(const std::string& path) const
    {
        return driver.Find(path)->GetComponent<engine::ui::Image>()->sprite();
    }
    // The figure is back in the pool as the pool keeps it: under its holder, hidden, at scale 1.
    void ExpectReturned(const SpineGraphicController& figure) const
    {
        // The holder, not the figure's own object, is what moves between a screen's pivot and the
        // pool, so parent, visibility and scale are all read from it.
        const engine::RectTransform* holder = figure.GraphicTransform();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->parent(), &driver.Find(Safe("USpineGUIContainer"))->transform());
        EXPECT_FALSE(holder->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(holder->localScale().x, 1.0f);
    }
    // A paid purchase of the cheapest gem pack through the store's tab.
    void PayOnce()
    {
        OpenStore();
        ASSERT_TRUE(driver.Click(Tab("Btn_Currency")));
        ASSERT_TRUE(driver.Click(Store("CurrencyContents/GemPack1/Btn_RequestPurchase")));
        Answer("Btn_Buy");
        ASSERT_EQ(Count("gems_01"), 1);
    }
};

// One offer and what it must show when nothing has been bought yet. The product is the key its
// purchases are counted under in the save.
struct OfferCase
{
    Row row;
    const char* product;
    // The title; the goods' first slot.
    std::string title;
    std::string firstGoods;
    // Fixed texts: (path, key).
    std::vector<std::pair<std::string, std::int32_t>> texts;
    // Whether opening the offer plays its sound; false demands silence, not merely a different
    // sound.
    bool sounds;
};

// A function rather than a constant table, so the localized titles are looked up while a test runs
// and not during static initialization. The level-up pack is the one whose title takes numbers:
// with nothing bought it reads 5 left of 5. Its first goods are coins, so the amount is formatted
// by StoreGoods instead of being written as "x1".
std::vector<OfferCase> OfferCases()
{
    const std::string explanation = Offer::kExplanation;
    const std::string warning = Offer::kWarning;
    return {
        {Row::DellaPopupUI,
         "heropack_odalie_01",
         Text(520117),
         "Odalie",
         {{explanation, 9523}, {warning, 9527}},
         true},
        {Row::MerryPopupUI,
         "seasonpass_premium_01",
         Text(9546),
         "x1,000",
         {{explanation, 9528}, {warning, 9527}, {Offer::kInfo[0], 7}},
         true},
        {Row::LevelPopupU,
         "leveluppackage_01",
         LocalizingManager::GetLocalizing(520127, std::int64_t{5}, std::int64_t{5}),
         StoreGoods::CoinText(600),
         {{explanation, 9544}, {warning, 9527}},
         true},
        {Row::SkillPackagePopupUI,
         "3mythsskillspackage_01",
         Text(520121),
         "x1",
         {{explanation, 9519}, {warning, 9527}, {Offer::kInfo[0], 9518}},
         true},
        {Row::U3typesPopupUI,
         "3mythspackage_01",
         Text(520120),
         "x1",
         {{explanation, 9516},
          {Offer::kInfo[0], 9917},
          {Offer::kInfo[1], 9917},
          {Offer::kInfo[2], 9917},
          {warning, 9527}},
         true},
        {Row::AdPopupUI,
         "adfreepass_01",
         Text(520119),
         "x300",
         {{explanation, 9541}, {warning, 9527}, {Offer::kInfo[0], 9540}},
         false},
        {Row::AdventurePopupUI,
         "adventurerpack_01",
         Text(520122),
         "x1",
         {{explanation, 9525}, {Offer::kInfo[0], 448}, {Offer::kInfo[1], 9524}, {warning, 9527}},
         true},
    };
}

TEST_F(UOfferPopupUITest, EachOfferShowsItsGoodsTitleAndTextsAndBuysThroughTheSandbox)
{
    for (const OfferCase& c : OfferCases())
    {
        SCOPED_TRACE(GameUI::ChildName(c.row));
        // The list is compared as a whole further down, so sounds from the previous round, such as
        // those of its purchase, have to go first.
        sounds.played.clear();
        Screen(c.row).Enable();
        Frames(1);
        ASSERT_TRUE(driver.IsVisible(At(c.row, Offer::kBuy)));
        EXPECT_EQ(driver.Text(At(c.row, Offer::kTitle)), c.title);
        EXPECT_EQ(driver.Text(At(c.row, "IconLayer/Slot1/Text_Amount")), c.firstGoods);
        for (const auto& [path, key] : c.texts)
            EXPECT_EQ(driver.Text(At(c.row, path)), Text(key)) << path;
        // The price is compared with the offer's own product data, so a changed price needs no
        // change here.
        EXPECT_EQ(driver.Text(At(c.row, Offer::kPrice)), ScreenAs<Offer>(c.row).Data().Price);
        EXPECT_EQ(sounds.played, c.sounds ? std::vector<std::int32_t>{20003} : std::vector<std::int32_t>{});

        // Read before the click, while the offer is still open, to be compared with the dialog's
        // icon afterwards.
        const std::string goodsIcon = Sprite(At(c.row, "IconLayer/Slot1/Icon"));
        ASSERT_TRUE(driver.Click(At(c.row, Offer::kBuy)));
        EXPECT_FALSE(Shown(c.row)) << "the buy closes the offer";
        // The payment dialog shows the icon of the product's first goods, as the offer does.
        EXPECT_EQ(Sprite("SandboxPayment/Panel/Icon"), goodsIcon);
        EXPECT_TRUE(driver.IsVisible("SandboxPayment/Panel/Icon"));
        // The offer is already closed at this point, yet the count is still 0. Granting on the
        // click instead of on the dialog's answer would fail here.
        EXPECT_EQ(Count(c.product), 0) << "nothing before the payment";
        Answer("Btn_Buy");
        EXPECT_EQ(Count(c.product), 1);
        // The result screen is put away so that it cannot lie over the next offer in the loop.
        UIManager::Instance().GameUIRoot()->Screen(Row::Result)->Disable();
    }
}

// The battle's rivals who bring the heroes open the hero packs; a stage change the level-up pack.
TEST_F(UOfferPopupUITest, TheBattleAndTheStageChangeOpenTheirOffers)
{
    // The battle reaches the interface only through this link, so the test calls the same link
    // instead of enabling the screens itself. It is asserted first because the next lines
    // dereference it.
    OfferPopupLink* battle = ActorManager::Links().OfferPopup;
    ASSERT_NE(battle, nullptr) << "the offers are there for the battle";
    battle->EnableDellaPopup();
    EXPECT_TRUE(Shown(Row::DellaPopupUI));
    battle->EnableMerryPopup();
    EXPECT_TRUE(Shown(Row::MerryPopupUI));
    ResultOverlayLink().OpenLevelUpOffer(3);
    EXPECT_TRUE(Shown(Row::LevelPopupU));
}

TEST_F(UOfferPopupUITest, ATitleCountsThePurchasesLeftOnlyWhenTheLimitIsAboveOne)
{
    // Written straight into the save, so no payment is needed. With a limit of 5 and 2 already
    // bought, the title must say 5 - 2 = 3 left of 5.
    Save().PurchasingState()["leveluppackage_01"] = 2;
    Screen(Row::LevelPopupU).Enable();
    EXPECT_EQ(driver.Text(At(Row::LevelPopupU, Offer::kTitle)),
              LocalizingManager::GetLocalizing(520127, std::int64_t{3}, std::int64_t{5}));
    // A limit of one: the plain name.
    Screen(Row::SkillPackagePopupUI).Enable();
    // With a limit of one, a count would only ever read 1 of 1, so the name is looked up without
    // numbers.
    EXPECT_EQ(driver.Text(At(Row::SkillPackagePopupUI, Offer::kTitle)), Text(520121));
}

TEST_F(UOfferPopupUITest, ThePaymentDialogNamesAProductSoldSeveralTimesAsItsOfferDoes)
{
    // The same state as in the title test, 2 of 5 bought. The dialog must therefore also say 3 of
    // 5, which a plain product name or the full limit would not match.
    Save().PurchasingState()["leveluppackage_01"] = 2;
    Screen(Row::LevelPopupU).Enable();
    ASSERT_TRUE(driver.Click(At(Row::LevelPopupU, Offer::kBuy)));
    ASSERT_TRUE(dialog.Showing());
    EXPECT_EQ(driver.Text("SandboxPayment/Panel/Text_Product"),
              LocalizingManager::GetLocalizing(520127, std::int64_t{3}, std::int64_t{5}));
    // Coins are the pack's first goods, and the first goods decide the dialog's icon.
    EXPECT_EQ(Sprite("SandboxPayment/Panel/Icon"), ResultAssets::AssetIcon(eAssetType::Coin));
    Answer("Btn_Cancel");
}

// Cancelled, nothing changes; the ad-free pass's shortcut goes only once it is paid.
TEST_F(UOfferPopupUITest, ACancelledPurchaseChangesNothingAndOnlyAPaidOneTakesTheAdShortcut)
{
    // The shortcut in the HUD serves twice: it opens the offer, and its own visibility shows
    // whether the pass counts as owned.
    const std::string shortcut = Safe("UPlayerPropertyUI/ButtonsRect/Btn_AdPop");
    const std::int64_t gems = Save().Gem();
    ASSERT_TRUE(driver.Click(shortcut));
    ASSERT_TRUE(Shown(Row::AdPopupUI));
    ASSERT_TRUE(driver.Click(At(Row::AdPopupUI, Offer::kBuy)));
    Answer("Btn_Cancel");
    EXPECT_EQ(Count("adfreepass_01"), 0);
    EXPECT_EQ(Save().Gem(), gems);
    EXPECT_FALSE(Save().IsAdvertisementPass());
    EXPECT_TRUE(driver.IsVisible(shortcut));
    // The ledger is asked under "me", the account the fixture's StorePayment pays for. An entry
    // here would mean that the cancelled purchase had left a payment still waiting to be granted.
    EXPECT_TRUE(provider->Unacknowledged("me").empty());

    // The same clicks as before with only the answer changed, so the pass and the vanished
    // shortcut can come from nothing but the payment.
    ASSERT_TRUE(driver.Click(shortcut));
    ASSERT_TRUE(driver.Click(At(Row::AdPopupUI, Offer::kBuy)));
    Answer("Btn_Buy");
    EXPECT_TRUE(Save().IsAdvertisementPass());
    EXPECT_FALSE(driver.IsVisible(shortcut));
}

TEST_F(UOfferPopupUITest, ABoughtOutOfferGrantsNothingAndStillCloses)
{
    Save().PurchasingState()["3mythspackage_01"] = 1;
    Screen(Row::U3typesPopupUI).Enable();
    // The button looks switched off but still takes the click, unlike the gift's take button,
    // whose click is refused. The click then closes the offer without asking for a payment, and
    // the count stays at 1.
    EXPECT_FALSE(driver.Find(At(Row::U3typesPopupUI, Offer::kBuy))->GetComponent<SwitchButton>()->IsOn());
    ASSERT_TRUE(driver.Click(At(Row::U3typesPopupUI, Offer::kBuy)));
    EXPECT_FALSE(dialog.Showing());
    EXPECT_FALSE(Shown(Row::U3typesPopupUI));
    EXPECT_EQ(Count("3mythspackage_01"), 1);
}

// The borrowed figure goes back at scale 1 on every close: the exit, a buy, a second opening.
TEST_F(UOfferPopupUITest, TheFigureGoesBackAtItsSizeOnEveryClose)
{
    WithFigures();
    struct Close
    {
        Row row;
        const char* how;
    };
    // Merry is opened twice, so its second round also shows that a figure given back after a buy
    // can be borrowed again. The payment is cancelled in the buy round because only the closing
    // matters here, and no result screen has to be cleared.
    for (const Close& c : {Close{Row::DellaPopupUI, "exit"}, Close{Row::MerryPopupUI, "buy"},
                           Close{Row::RosePopupUI, "exit"}, Close{Row::MerryPopupUI, "reopen"}})
    {
        SCOPED_TRACE(std::string(GameUI::ChildName(c.row)) + " " + c.how);
        Screen(c.row).Enable();
        // The rose popup is read through its own class, since the cast to Offer is meant for the
        // rows of the shared offer class. The pointer is kept because the screen's own handle no
        // longer serves once the figure has been returned.
        const SpineGraphicController* figure = c.row == Row::RosePopupUI
                                                   ? ScreenAs<URosePopupUI>(c.row).Figure().Controller()
                                                   : ScreenAs<Offer>(c.row).Figure().Controller();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->GraphicTransform()->parent(),
                  &driver.Find(At(c.row, Offer::kSpinePivot))->transform());
        EXPECT_EQ(figure->targetGraphic()->GetCurrent(0)->animation, "idle");
        // Copied to a std::string so that == compares the characters; on the const char* it would
        // compare addresses.
        const std::string how = c.how;
        if (how == "exit")
            ASSERT_TRUE(driver.Click(At(c.row, Offer::kExit)));
        else if (how == "buy")
        {
            ASSERT_TRUE(driver.Click(At(c.row, Offer::kBuy)));
            Answer("Btn_Cancel");
        }
        else
        {
            // Enabled again while still open, with no close in between. The first loan has to be
            // ended before the second starts, otherwise the pool would hand out a different figure
            // or none, and the pointer would not match. The offer is open after this, so it is
            // disabled before the check that the figure is back.
            Screen(c.row).Enable();
            EXPECT_EQ(ScreenAs<Offer>(c.row).Figure().Controller(), figure)
                << "the same figure, borrowed again";
            Screen(c.row).Disable();
        }
        ExpectReturned(*figure);
    }

    // The gift shows its figure larger, and gives it back at its own size.
    OpenStore();
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kGift)));
    const SpineGraphicController* figure = StoreUI().Gift().Figure().Controller();
    ASSERT_NE(figure, nullptr);
    // A scale other than the pool's is what makes the next check worth having: if the gift did not
    // undo its own scale, the next borrower would get the figure at the wrong size.
    EXPECT_FLOAT_EQ(figure->GraphicTransform()->localScale().x, Gift::kFigureScale);
    ASSERT_TRUE(driver.Click(Store(std::string(UStoreUI::kGiftLayer) + "/" + Gift::kExit)));
    ExpectReturned(*figure);
}

// Follows the gift through three openings: before a payment, after one, and after it was taken.
// The first two differ only by a purchase of a gem pack, and the last shows that the payment alone
// no longer switches the button on.
TEST_F(UOfferPopupUITest, TheGiftStaysOffWithoutAPaidPurchaseAndGrantsTheHeroOnceAfterOne)
{
    const std::string gift = std::string(UStoreUI::kGiftLayer) + "/";
    // Counts without a payment: a shortcut's 0 and a reset product.
    Save().PurchasingState()["periodic_tier2_package_01"] = 0;
    // The entries exist but hold 0, so a check that only asks whether the purchase table is empty
    // would wrongly offer the gift.
    Save().PurchasingState()["dailydungeonpack_01"] = 0;
    OpenStore();
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kGift)));
    // The reference is kept over the later closings and openings, because the layer is hidden and
    // shown again rather than rebuilt.
    auto& take = *driver.Find(Store(gift + Gift::kTake))->GetComponent<SwitchButton>();
    EXPECT_FALSE(take.IsOn());
    // Click returns false on the switched-off button, and the hero's entry "3" must still be
    // missing after the attempt.
    EXPECT_FALSE(driver.Click(Store(gift + Gift::kTake)));
    EXPECT_FALSE(Save().CharacterLevelDictionary().contains("3"));
    ASSERT_TRUE(driver.Click(Store(gift + Gift::kExit)));

    ASSERT_TRUE(driver.Click(Store("Tabs/Btn_Currency")));
    ASSERT_TRUE(driver.Click(Store("CurrencyContents/GemPack1/Btn_RequestPurchase")));
    Answer("Btn_Buy");
    UIManager::Instance().GameUIRoot()->Screen(Row::Result)->Disable();
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kGift)));
    EXPECT_TRUE(take.IsOn());
    EXPECT_EQ(driver.Text(Store(gift + Gift::kTakeText)), Text(120));
    // Counted after the gem purchase, so commits made by that payment do not enter the comparison.
    const std::size_t commits = network.commits.size();
    ASSERT_TRUE(driver.Click(Store(gift + Gift::kTake)));
    EXPECT_FALSE(driver.IsVisible(Store(gift)));
    EXPECT_TRUE(Save().IsGiveFiestPurchaseGift());
    EXPECT_TRUE(Save().CharacterLevelDictionary().contains("3"));
    EXPECT_EQ(network.commits.size(), commits + 1) << "the gift is uploaded soon, not only with a later save";
    UIManager::Instance().GameUIRoot()->Screen(Row::Result)->Disable();

    ASSERT_TRUE(driver.Click(Store(UStoreUI::kGift)));
    EXPECT_FALSE(take.IsOn()) << "taken for good";
    EXPECT_FALSE(driver.Click(Store(gift + Gift::kTake)));
}

// The passives show the levels at which they switch on in battle.
TEST_F(UOfferPopupUITest, TheGiftsFourthPassiveShowsItsLockedTooltipAtLevelSeventyFive)
{
    OpenStore();
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kGift)));
    const std::string passives = std::string(UStoreUI::kGiftLayer) + "/";
    // PassivePath counts from 0: index 0 is the first passive, unlocked at level 25, and index 3
    // is the fourth, unlocked at 75.
    EXPECT_EQ(driver.Text(Store(passives + Gift::PassivePath(0) + "/Image_Lock/Text_UnlockLevel")),
              LocalizingManager::GetLocalizing(525, std::int64_t{25}));
    ASSERT_TRUE(driver.Click(Store(passives + Gift::PassivePath(3))));
    auto& tooltip = *dynamic_cast<UTooltipUI*>(&Screen(Row::Tooltip));
    EXPECT_TRUE(tooltip.IsActive());
    EXPECT_NE(driver.Text(Safe("UToolTipUI/PassiveTooltip/LockedLayer/DescriptionRect/textRect/levelText"))
                  .find("75"),
              std::string::npos);
}

TEST_F(UOfferPopupUITest, TheSummaryLightsOnlyThePassivesThePlayersCopyReached)
{
    const std::string summary = std::string(Offer::kSummary) + "/";
    struct Case
    {
        std::optional<std::int64_t> level;
        int lit;
    };
    // No entry means the hero is not owned and lights nothing. Level 30 lights one passive, having
    // passed 25 but not the next step. Level 75 lights four, so a passive is on at exactly its
    // level and not only above it.
    for (const Case& c : {Case{std::nullopt, 0}, Case{30, 1}, Case{75, 4}})
    {
        SCOPED_TRACE(c.level.value_or(-1));
        // Erased first so that a level from an earlier round cannot stay behind in a case that
        // expects the hero not to be owned.
        Save().CharacterLevelDictionary().erase("4");
        if (c.level)
            Save().CharacterLevelDictionary()["4"] = *c.level;
        Screen(Row::DellaPopupUI).Enable();
        ASSERT_TRUE(driver.Click(At(Row::DellaPopupUI, Offer::kSummaryButton)));
        auto& popup = *ScreenAs<Offer>(Row::DellaPopupUI).Summary();
        ASSERT_TRUE(popup.IsActive());
        int lit = 0;
        for (const CharacterPassiveButton* button : popup.PassiveButtons())
            lit += button->IsOn() ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(driver.Text(At(Row::DellaPopupUI, summary + CharacterBrieflyInfoPopup::kName3)),
                  "/ " + Text(466));
        ASSERT_TRUE(driver.Click(At(Row::DellaPopupUI, summary + CharacterBrieflyInfoPopup::kExit)));
        EXPECT_FALSE(popup.IsActive());
        Screen(Row::DellaPopupUI).Disable();
    }
}

// With the game's fonts, in every language: the level a hero not yet owned unlocks its skill at reads
// whole and leaves the skill's icon in sight.
TEST_F(UOfferPopupUITest, TheSkillsUnlockLevelLeavesItsIconInSight)
{
    testing_support::RealFonts fonts;
    const std::string summary = std::string(Offer::kSummary) + "/";
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        // The language is set before the interface is built, because each later round needs its
        // texts and layout made for it. The first round uses the canvas the fixture opened; the
        // others find none, since every round ends by destroying it, and open a new one.
        language = lang;
        if (!UIManager::HasInstance())
            Open();
        // Without an entry the hero is not owned, which is what brings up the unlock level over
        // the skill.
        Save().CharacterLevelDictionary().erase("4");
        Screen(Row::DellaPopupUI).Enable();
        ASSERT_TRUE(driver.Click(At(Row::DellaPopupUI, Offer::kSummaryButton)));
        const std::string lock = At(Row::DellaPopupUI, summary + CharacterBrieflyInfoPopup::kSkillLockText);
        ASSERT_TRUE(driver.IsVisible(lock));
        EXPECT_TRUE(driver.DrawsWhole(lock)) << static_cast<int>(lang);
        const engine::Rect both = driver.DrawnTextRect(lock).Intersect(
            driver.ScreenRect(At(Row::DellaPopupUI, summary + CharacterBrieflyInfoPopup::kSkillIcon)));
        // An intersection without width or height is no overlap at all, so texts that merely touch
        // the icon's edge pass.
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "in language " << static_cast<int>(lang);
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

// A paid offer describes what it sells: each summary line is the hero's passive in its table row.
TEST_F(UOfferPopupUITest, TheSummaryLinesAreTheHerosOwnPassives)
{
    // The lines are written out rather than looked up by key: a summary taking its passives from
    // another hero's row, or showing a changed value, then differs from the text here.
    struct Case
    {
        Row row;
        std::array<const char*, CharacterBrieflyInfoPopup::kPassiveLines> lines;
    };
    const Case cases[] = {
        {Row::DellaPopupUI,
         {"Critical Chance +2%", "Critical Damage +20%", "Boss Damage +10%", "Attack +15%",
          "Critical Damage +40%"}},
        {Row::MerryPopupUI, {"HP Recovery +20%", "HP +10%", "Hero EXP +10%", "HP +20%", "Attack +25%"}},
        {Row::RosePopupUI,
         {"Skill Damage +10%", "Attack +10%", "Skill Damage +15%", "Partner Damage +15%",
          "Skill Damage +25%"}},
    };
    const std::string summary = std::string(Offer::kSummary) + "/";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(GameUI::ChildName(c.row));
        Screen(c.row).Enable();
        ASSERT_TRUE(driver.Click(At(c.row, Offer::kSummaryButton)));
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(driver.Text(At(c.row, summary + CharacterBrieflyInfoPopup::PassiveLinePath(i))),
                      c.lines[i]);
        ASSERT_TRUE(driver.Click(At(c.row, summary + CharacterBrieflyInfoPopup::kExit)));
        Screen(c.row).Disable();
    }
}

// With the game's fonts: the gift hero's popup holds no empty stretch between the introduction and
// the warning under it.
TEST_F(UOfferPopupUITest, TheGiftHerosPopupLeavesNoEmptyStretch)
{
    testing_support::RealFonts fonts;
    // The canvas the fixture opened was laid out before the real fonts were in place, so it is
    // built again to be measured with them.
    engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    Open();
    Screen(Row::RosePopupUI).Enable();
    const engine::Rect introduction = driver.DrawnTextRect(At(Row::RosePopupUI, URosePopupUI::kIntroduce));
    const engine::Rect warning = driver.DrawnTextRect(At(Row::RosePopupUI, URosePopupUI::kWarning));
    const engine::Rect panel = driver.ScreenRect(At(Row::RosePopupUI, "Panel"));
    // A text that draws nothing has no height, and a distance measured from it would prove
    // nothing.
    ASSERT_GT(introduction.height, 0.0f);
    ASSERT_GT(warning.height, 0.0f);
    // The larger of the two differences is the gap whichever text lies higher and whichever way y
    // runs. With the introduction from 100 to 200 and the warning from 220 to 260 they are 20 and
    // -160, so the gap is 20. Overlapping texts give a negative value and pass the limit below.
    const float gap = std::max(warning.yMin() - introduction.yMax(), introduction.yMin() - warning.yMax());
    EXPECT_LT(gap, panel.height * 0.1f)
        << "between the introduction and the warning, of a panel " << panel.height;
}

// The hero offer's store button opens the store as the menu does, so the back key closes it.
TEST_F(UOfferPopupUITest, TheGiftHeroOfferOpensTheStoreThatTheBackKeyCloses)
{
    Screen(Row::RosePopupUI).Enable();
    EXPECT_EQ(driver.Text(At(Row::RosePopupUI, URosePopupUI::kTitle)), Text(352));
    EXPECT_EQ(driver.Text(At(Row::RosePopupUI, URosePopupUI::kBalloon)), Text(9547));
    ASSERT_TRUE(driver.Click(At(Row::RosePopupUI, URosePopupUI::kStore)));
    EXPECT_FALSE(Shown(Row::RosePopupUI));
    // Long enough for the store's slide to end, the same wait as in OpenStore.
    Frames(40);
    EXPECT_TRUE(driver.IsVisible(Store()));
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    engine::Input::BackKey();
    Frames(3);
    EXPECT_FALSE(driver.IsVisible(Store()));
}

// Adds the advertisement popup with counted callbacks and a daily quest of watched ads, so a test
// can tell a reward, a cancel and a quest step apart.
class AdOfferTest : public UOfferPopupUITest
{
protected:
    static std::string Ad(const std::string& path) { return At(Row::AdvertisementUI, path); }
    // Today's quests hold one of watched ads, so its progress shows.
    AdOfferTest()
    {
        // The refresh date and the quest list are written before Initialize, so that the daily
        // quests start from this list, dated today, with the ad quest at 0.
        SnapshotDataProperty& owner = Player::SnapshotDataProperty();
        Save().SetDailyQuestRefreshedDate(owner.UtcNow());
        Save().DailyQuestsDictionary() = {{kAdQuest, 0}};
        owner.DailyQuest().Initialize();
    }
    // at() throws when the quest is missing, so a list that was replaced fails the test instead of
    // reading as 0.
    static std::int64_t AdQuest() { return Save().DailyQuestsDictionary().at(kAdQuest); }
    UAdvertisementUI& Popup() const { return ScreenAs<UAdvertisementUI>(Row::AdvertisementUI); }
    void OfferAd()
    {
        // Both actions are handed over anew on each call and only count, so a test that offers
        // several times compares running totals.
        Popup().EnablePortraitAD([this] { ++successes; }, "AD_Test", [this] { ++cancels; });
    }
    int successes = 0;
    int cancels = 0;
    static constexpr const char* kAdQuest = "32";
};

TEST_F(AdOfferTest, TheDoubleSpeedAdPaysHalfAnHourThroughThePopupOnce)
{
    StartAds();
    ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/Btn_Accelerator")));
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_EQ(Popup().AdName(), "AD_2XSpeed");
    EXPECT_FALSE(Save().AccelMode()) << "nothing before the ad";
    ASSERT_TRUE(driver.Click(Ad(UAdvertisementUI::kPlay)));
    Frames(3);
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_TRUE(Save().AccelMode());
    EXPECT_FLOAT_EQ(Save().AccelModeTime(), UPlayerPropertyUI::AcceleratorAdSeconds);
    EXPECT_EQ(AdQuest(), 1) << "one step of the watched-ads quest";
}

TEST_F(AdOfferTest, ExactlyOneOfSuccessAndCancelRuns)
{
    using Outcome = services::EngagementConfig::Ads::Outcome;
    // The outcomes are used up one per show: the first ad is closed without a reward, the second
    // pays and then closes.
    StartAds({Outcome::HiddenOnly, Outcome::RewardThenHidden});
    // Cancel: the cancel action, once, with the closing sound.
    OfferAd();
    // Cleared after the popup has opened, so that only the closing sound is left to compare.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Ad(UAdvertisementUI::kCancel)));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20002});

    // An ad closed early leaves the offer open; the next one pays, and no cancel follows.
    OfferAd();
    ASSERT_TRUE(driver.Click(Ad(UAdvertisementUI::kPlay)));
    Frames(3);
    EXPECT_TRUE(Popup().IsActive());
    EXPECT_EQ(successes, 0);
    // Gives the provider a few frames to have the next ad ready after the one closed early.
    Frames(3);
    ASSERT_TRUE(driver.Click(Ad(UAdvertisementUI::kPlay)));
    Frames(3);
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_EQ(successes, 1);
    // Still the 1 from the first offer. Disabling the popup once more must not run the second
    // offer's cancel action, which the reward has made void.
    EXPECT_EQ(cancels, 1);
    Popup().Disable();
    EXPECT_EQ(cancels, 1) << "the reward dropped the cancel";
}

TEST_F(AdOfferTest, WithTheAdPassTheRewardComesAtOnceWithoutThePopup)
{
    // No ads are started in this test, so the success cannot come from a show. The ad still counts
    // as watched, by exactly one.
    Save().SetIsAdvertisementPass(true);
    const std::int64_t watched = Save().AdvertisementCount();
    OfferAd();
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(Save().AdvertisementCount(), watched + 1);
}

// The once-only marks are the device's: written at once, they hold after a restart.
TEST_F(UOfferPopupUITest, AnOfferShownOnceOnThisDeviceStaysShownAcrossARestart)
{
    // A folder of its own that outlives both halves of a round, since the restart is played by
    // opening the same preferences file twice.
    const testing_support::TempDir device{"idlerpg-offer-prefs"};
    struct Case
    {
        const char* name;
        Row row;
        std::function<void()> event;
    };
    const std::vector<Case> cases{
        {"the third ad of a run", Row::AdPopupUI,
         [this]
         {
             StartAds();
             // Sets the run's ad count directly instead of showing three ads. The restart destroys
             // the manager and its count, so the event sets it again, and only the mark on the
             // device can hold the offer back.
             AdMobManager::Instance().adCount = 3;
             Frames(2);
         }},
        {"a defeat's exit, never having paid", Row::RosePopupUI,
         [this]
         {
             Save().SetQuestOrder(16);
             ResultOverlayLink().ViewDefeat();
             Frames(200);
             // An ASSERT in a lambda leaves only the lambda. The loop goes on to its own check
             // that the offer is shown, which then fails as well.
             ASSERT_TRUE(driver.IsVisible(Safe("UResultUI/DefeatResult")));
             ASSERT_TRUE(driver.Click(Safe("UResultUI/DefeatResult/DefeatResultBox/Btn_Exit")));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // StartAds replaces the provider the manager was started on, so the old manager goes
        // first.
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
        engine::PlayerPrefs::Reset();
        engine::PlayerPrefs::Open(device.Path());
        // Both cases share the folder, so marks from the previous one are deleted and the empty
        // state is saved before the event runs.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        c.event();
        // Proves that the event does open the offer. Without it, the check after the restart would
        // also pass for an event that never worked.
        ASSERT_TRUE(Shown(c.row));
        Screen(c.row).Disable();

        // A restart: the device's file read again, the interface built again.
        engine::PlayerPrefs::Reset();
        // Nothing here saves the preferences between the event and this reopening, so a mark held
        // only in memory is lost at the Reset above and the offer would show a second time.
        engine::PlayerPrefs::Open(device.Path());
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
        Open();
        c.event();
        EXPECT_FALSE(Shown(c.row));
    }
}

} // namespace
