/*
 * Tests the trait tab of the character panel by driving its buttons and reading back the labels,
 * the card rotation and the save. A test prepares the save first, then opens the tab, which draws
 * what the save holds. The change button checks the price, asks for confirmation if a high trait
 * would be lost, turns the unlocked cards, and only when the turn ends pays and writes the new
 * traits. Several tests pin down what may happen between those steps: locks, points spent
 * elsewhere or leaving the tab. The last ones cover the synergy badges and the two popups.
 */
#include "ui/screens/character/UTraitRectUI.h"

#include "core/StringExtension.h"
#include "data/LocalizingManager.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SynergyImage.h"
#include "ui/hud/UPercentInfoUIElement.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/character/UTraitElementUI.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace
{
using testing_support::CharacterPanelFixture;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr std::int64_t kSS = 8; // attack, SS
constexpr std::int64_t kS = 15; // attack speed, S
constexpr std::int64_t kA = 6;  // attack, A
// Gem numbers as the save stores them; they equal the values of eSynergyType, against which the
// cards are compared.
constexpr std::int64_t kRuby = 4, kSapphire = 3;

class UTraitRectUITest : public CharacterPanelFixture
{
protected:
    static std::string Tab(const std::string& path) { return Panel("CharacterRect/TraitRect/" + path); }
    // Slots count from 0 as in the save's arrays, the card objects from 1: Card(0, "Text_Grade")
    // ends in Trait_1/Text_Grade.
    static std::string Card(int slot, const std::string& part = "")
    {
        return Tab("InventoryRect/Trait_" + std::to_string(slot + 1) + (part.empty() ? "" : "/" + part));
    }
    static std::string Price() { return Tab("Btn_Change/Img_PointFrame/Text_GemText"); }
    UTraitRectUI& Screen() const { return *driver.Find(Tab(""))->GetComponent<UTraitRectUI>(); }
    SwitchButton& Change() const { return *driver.Find(Tab("Btn_Change"))->GetComponent<SwitchButton>(); }
    // Slots with low traits: three rubies and two sapphires.
    void Fill(std::array<std::int64_t, 5> traits = {1, 2, 3, 9, 10})
    {
        // Low traits also keep the change button from asking for confirmation, so tests that use
        // the defaults go straight to the flip. The gems are the same whatever traits are passed.
        StartPlayer(
            [&](SnapshotData& save)
            {
                save.SetTraitArray(traits);
                save.SetTraitSynergy({kRuby, kRuby, kRuby, kSapphire, kSapphire});
            });
    }
    ::testing::AssertionResult OpenTab()
    {
        Open();
        if (const auto opened = driver.Click(Menu("Btn_Character")); !opened)
            return opened;
        const auto tab = driver.Click(Panel("CharacterRect/Btn_Trait"));
        // The sounds of the clicks that lead here are dropped, so Played() tells only what the
        // test itself caused.
        sounds.played.clear();
        return tab;
    }
    float Rotation(int slot) const { return driver.Find(Card(slot))->transform().localEulerAngles().x; }
};

TEST_F(UTraitRectUITest, EachLockAddsFiveToThePriceAndTheButtonShowsWhetherItIsAffordable)
{
    Fill();
    // The price is 5 plus 5 for each lock. With 24 points three locks (20) are still affordable
    // and four (25) are not, which is where the button goes off and the price turns red.
    Save().SetTraitPoint(24);
    ASSERT_TRUE(OpenTab());
    const struct
    {
        int locks;
        const char* price;
        bool on;
    } cases[] = {{0, "5", true}, {1, "10", true}, {2, "15", true}, {3, "20", true}, {4, "25", false}};
    for (const auto& c : cases)
    {
        // The locks add up over the cases: each one taps the next card, so the case with 3 locks
        // has slots 0 to 2 locked.
        if (c.locks > 0)
        {
            ASSERT_TRUE(driver.Click(Card(c.locks - 1)));
            EXPECT_TRUE(Played(10010));
            EXPECT_TRUE(Save().TraitLock()[static_cast<std::size_t>(c.locks - 1)]);
            EXPECT_TRUE(driver.IsVisible(Card(c.locks - 1, "Btn_Lock")));
        }
        EXPECT_EQ(driver.Text(Price()), c.price) << c.locks;
        EXPECT_EQ(Change().IsOn(), c.on) << c.locks;
        EXPECT_EQ(driver.Find(Price())->GetComponent<engine::ui::Label>()->color(), c.on ? kWhite : kRed)
            << c.locks;
        // Too few points change the look only: the button still takes taps, and a tap then shows
        // the lack notice.
        EXPECT_TRUE(Change().interactable());
    }
    ASSERT_TRUE(driver.Click(Card(4)));
    EXPECT_FALSE(Change().interactable()) << "every slot locked";
    EXPECT_FALSE(Change().IsOn());

    // Two locks (15) with 14 points: off and red.
    for (int slot : {2, 3, 4})
        ASSERT_TRUE(driver.Click(Card(slot)));
    Save().SetTraitPoint(14);
    // Locking and unlocking slot 4 leaves two locks in place and makes the tab redraw with the 14
    // points.
    ASSERT_TRUE(driver.Click(Card(4)));
    ASSERT_TRUE(driver.Click(Card(4)));
    EXPECT_EQ(driver.Text(Price()), "15");
    EXPECT_FALSE(Change().IsOn());
    EXPECT_EQ(driver.Find(Price())->GetComponent<engine::ui::Label>()->color(), kRed);
}

TEST_F(UTraitRectUITest, AnEmptySlotCannotBeLockedAndTheCardsShowGradeTextAndGem)
{
    StartPlayer(
        [](SnapshotData& save)
        {
            save.SetTraitArray({kSS, 0, 0, 0, 0});
            save.SetTraitSynergy({kRuby, 0, 0, 0, 0});
        });
    ASSERT_TRUE(OpenTab());
    EXPECT_EQ(driver.Text(Card(0, "Text_Grade")), "SS");
    EXPECT_EQ(driver.Text(Card(0, "Text_Information")),
              LocalizingManager::GetLocalizing(DataManager::Get<TraitTable>().Item(kSS)->InfoKey));
    EXPECT_EQ(driver.Find(Card(0, "Img_Synergy"))->GetComponent<SynergyImage>()->currentType(),
              eSynergyType::Ruby);
    EXPECT_EQ(driver.Text(Card(1, "Text_Information")), LocalizingManager::GetLocalizing(108));
    EXPECT_FALSE(driver.Find(Card(1, "Img_Synergy"))->activeSelf());
    // The card takes the tap, but neither the lock in the save nor the lock sound follows.
    ASSERT_TRUE(driver.Click(Card(1)));
    EXPECT_FALSE(Save().TraitLock()[1]);
    EXPECT_FALSE(Played(10010));
}

TEST_F(UTraitRectUITest, TheCardsFlipBeforeTheNewTraitsAppearAndTheUnlockedOnesAreRerolled)
{
    Fill();
    Save().SetTraitPoint(30);
    Save().TraitLock()[1] = true;
    ASSERT_TRUE(OpenTab());
    const auto before = Save().TraitArray();
    ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
    EXPECT_TRUE(Played(20050));
    EXPECT_TRUE(Screen().IsRerolling());
    EXPECT_GT(Rotation(0), 1.0f) << "the unlocked cards turn away";
    EXPECT_FLOAT_EQ(Rotation(1), 0.0f) << "the locked card stays";
    // Traits and points are compared while the cards are still turning: both change only once the
    // flip is over.
    EXPECT_EQ(Save().TraitArray(), before) << "nothing changes before the flip ends";
    EXPECT_DOUBLE_EQ(Save().TraitPoint(), 30);
    Frames(30);
    EXPECT_FALSE(Screen().IsRerolling());
    EXPECT_DOUBLE_EQ(Save().TraitPoint(), 20) << "one lock: 10 points";
    EXPECT_EQ(Save().TraitArray()[1], before[1]);
    for (int slot = 0; slot < 5; ++slot)
    {
        EXPECT_FLOAT_EQ(Rotation(slot), 0.0f) << slot;
        // The draw may give a slot its old trait again, so the test does not ask for a change; it
        // checks that the slot is filled and that the card agrees with the save.
        EXPECT_NE(Save().TraitArray()[static_cast<std::size_t>(slot)], 0);
        const auto* trait =
            DataManager::Get<TraitTable>().Item(Save().TraitArray()[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(driver.Text(Card(slot, "Text_Information")),
                  LocalizingManager::GetLocalizing(trait->InfoKey));
        EXPECT_EQ(static_cast<std::int64_t>(
                      driver.Find(Card(slot, "Img_Synergy"))->GetComponent<SynergyImage>()->currentType()),
                  Save().TraitSynergy()[static_cast<std::size_t>(slot)])
            << "every card shows its slot's gem, even with the same trait";
    }
}

TEST_F(UTraitRectUITest, AnUnlockedHighTraitAsksFirstAndCancelSpendsNothing)
{
    // S and SS ask, but only when the re-roll would replace them: a locked SS is kept, and A lies
    // below the limit.
    const struct
    {
        std::int64_t trait;
        bool locked;
        bool asks;
    } cases[] = {{kSS, false, true}, {kS, false, true}, {kSS, true, false}, {kA, false, false}};
    for (const auto& c : cases)
    {
        Fill({c.trait, 1, 2, 3, 4});
        Save().TraitLock()[0] = c.locked;
        Save().SetTraitPoint(100);
        ASSERT_TRUE(OpenTab());
        ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
        EXPECT_TRUE(Played(20050));
        EXPECT_EQ(driver.IsVisible(Results("TraitResult/Btn_Cancel")), c.asks) << c.trait;
        EXPECT_EQ(Screen().IsRerolling(), !c.asks) << c.trait;
        if (c.asks)
        {
            ASSERT_TRUE(driver.Click(Results("TraitResult/Btn_Cancel")));
            // Long enough for a whole flip, so a re-roll started by mistake would have been paid
            // by now.
            Frames(30);
            EXPECT_DOUBLE_EQ(Save().TraitPoint(), 100) << "cancel spends nothing";
            EXPECT_EQ(Save().TraitArray()[0], c.trait);
            ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
            ASSERT_TRUE(driver.Click(Results("TraitResult/Btn_Change")));
            EXPECT_TRUE(Screen().IsRerolling()) << "change flips first";
            EXPECT_DOUBLE_EQ(Save().TraitPoint(), 100);
        }
        Frames(30);
        // The price depends on the case: 5 leaves 95 points, and 10 with the locked slot leaves
        // 90.
        EXPECT_LT(Save().TraitPoint(), 100) << c.trait;
        TearDownGame();
    }
}

TEST_F(UTraitRectUITest, WithoutPointsTheLackNoticeShowsAndNothingFlips)
{
    Fill();
    // The lowest price is 5, so 4 points fall one short; the lack sound plays in place of the
    // change sound.
    Save().SetTraitPoint(4);
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
    EXPECT_TRUE(Played(20008));
    EXPECT_FALSE(Played(20050));
    EXPECT_TRUE(driver.Find(Safe("USlideNotificationViewer/ULackOfAssetsViewr"))->activeSelf());
    EXPECT_FALSE(Screen().IsRerolling());
}

TEST_F(UTraitRectUITest, DuringTheFlipLockTapsAreIgnoredAndThePriceIsCheckedAgain)
{
    Fill();
    // Exactly the price without locks, so the tap passes the first check; one lock would make it
    // 10.
    Save().SetTraitPoint(5);
    ASSERT_TRUE(OpenTab());
    const auto before = Save().TraitArray();
    ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
    ASSERT_TRUE(Screen().IsRerolling());
    ASSERT_TRUE(driver.Click(Card(0)));
    EXPECT_FALSE(Save().TraitLock()[0]) << "a lock now would raise the price after it was checked";
    // Points spent elsewhere while the cards turn: the re-roll does not run into debt.
    Save().SetTraitPoint(3);
    // The price is checked again when the flip ends: 5 against 3 points, so nothing is paid and
    // the old traits stay.
    Frames(30);
    EXPECT_FALSE(Screen().IsRerolling());
    EXPECT_DOUBLE_EQ(Save().TraitPoint(), 3);
    EXPECT_EQ(Save().TraitArray(), before);
}

TEST_F(UTraitRectUITest, LeavingTheTabDuringTheFlipPaysNothingAndTheNextRerollWorks)
{
    Fill();
    Save().SetTraitPoint(10);
    ASSERT_TRUE(OpenTab());
    const auto before = Save().TraitArray();
    ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
    // Opening another tab drops the running flip. The 30 frames would have finished it, yet the
    // points and traits stay.
    ASSERT_TRUE(driver.Click(Panel("CharacterRect/Btn_Mastery")));
    Frames(30);
    EXPECT_DOUBLE_EQ(Save().TraitPoint(), 10);
    EXPECT_EQ(Save().TraitArray(), before);
    ASSERT_TRUE(driver.Click(Panel("CharacterRect/Btn_Trait")));
    EXPECT_FALSE(Screen().IsRerolling());
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_FLOAT_EQ(Rotation(slot), 0.0f) << slot;
    ASSERT_TRUE(driver.Click(Tab("Btn_Change")));
    Frames(30);
    EXPECT_DOUBLE_EQ(Save().TraitPoint(), 5);
}

TEST_F(UTraitRectUITest, ARedrawFollowsANewGemOnTheSameTrait)
{
    Fill();
    ASSERT_TRUE(OpenTab());
    // What a re-roll that draws the same trait with another gem leaves in the save.
    Save().TraitSynergy()[0] = kSapphire;
    // The tap is only there to make the tab redraw. Slot 0 keeps its trait number, so the gem must
    // be compared on its own for the picture to change.
    ASSERT_TRUE(driver.Click(Card(4)));
    EXPECT_EQ(driver.Find(Card(0, "Img_Synergy"))->GetComponent<SynergyImage>()->currentType(),
              eSynergyType::Sapphire);
}

TEST_F(UTraitRectUITest, TheBadgesShowTheSynergyLevelsHighestFirst)
{
    Fill();
    ASSERT_TRUE(OpenTab());
    // Rubies on three slots reach level 2, sapphires on two level 1.
    EXPECT_TRUE(driver.IsVisible(Tab("SynergySlotRect/Synergy_1")));
    // Level decides the order: by gem number sapphire (3) would come before ruby (4).
    EXPECT_EQ(driver.Find(Tab("SynergySlotRect/Synergy_1/Img_Synergy"))
                  ->GetComponent<SynergyImage>()
                  ->currentType(),
              eSynergyType::Ruby);
    EXPECT_EQ(driver.Text(Tab("SynergySlotRect/Synergy_1/Text_Level")), "Lv2");
    EXPECT_EQ(driver.Find(Tab("SynergySlotRect/Synergy_2/Img_Synergy"))
                  ->GetComponent<SynergyImage>()
                  ->currentType(),
              eSynergyType::Sapphire);
    EXPECT_EQ(driver.Text(Tab("SynergySlotRect/Synergy_2/Text_Level")), "Lv1");
    EXPECT_FALSE(driver.Find(Tab("SynergySlotRect/Synergy_3"))->activeSelf());
    EXPECT_EQ(driver.Text(Tab("Img_PointFrame/Text_Point")), "0");
}

TEST_F(UTraitRectUITest, TheOddsPopupListsTheGradesFromSSToFWithTheirExactPercents)
{
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("Text_Subject/Icon_TraitPercentInfo")));
    EXPECT_TRUE(Played(10009));
    const std::string section = Tab("Info_TraitPercent/InfoRect/Scroll View/Viewport/Content/Section_1/");
    EXPECT_EQ(driver.Text(section + "titleText"), LocalizingManager::GetLocalizing(25019));
    // The eight percents add up to exactly 100, so changing one grade's odds shifts others too.
    // The texts keep up to four decimals and drop a trailing zero, as in 0.189%.
    const struct
    {
        const char* grade;
        const char* percent;
    } rows[] = {{"SS", "0.0756%"}, {"S", "0.189%"},   {"A", "0.5197%"},  {"B", "4.7245%"},
                {"C", "9.4491%"},  {"D", "28.3474%"}, {"E", "37.7965%"}, {"F", "18.8982%"}};
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        const std::string row = section + "Row_" + std::to_string(i + 1) + "/";
        EXPECT_EQ(driver.Text(row + "GradeTxt"), rows[i].grade);
        EXPECT_EQ(driver.Text(row + "PercentTxt"), rows[i].percent);
        // Every grade's letter reads on the popup's dark rows, the low grades' greys too.
        const engine::Color c = driver.Find(row + "GradeTxt")->GetComponent<engine::ui::Label>()->color();
        // The brightest channel decides, so a saturated colour passes as well as a light grey; a
        // mid grey of 0.5 fails.
        EXPECT_GT(std::max({c.r, c.g, c.b}), 0.55f) << rows[i].grade;
    }
    // A stat section lists that stat's traits, the highest grade first.
    const std::string attack = Tab("Info_TraitPercent/InfoRect/Scroll View/Viewport/Content/Section_2/");
    EXPECT_EQ(driver.Text(attack + "Row_1/GradeTxt"), "SS");
    EXPECT_EQ(driver.Text(attack + "Row_1/PercentTxt"),
              LocalizingManager::GetLocalizing(DataManager::Get<TraitTable>().Item(kSS)->InfoKey));
    ASSERT_TRUE(driver.Click(Tab("Info_TraitPercent/InfoRect/Btn_Ok")));
    EXPECT_FALSE(driver.Find(Tab("Info_TraitPercent"))->activeSelf());
}

TEST_F(UTraitRectUITest, TheSynergyPopupHighlightsTheHighestReachedLine)
{
    Fill();
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("Btn_SynergyExplanation")));
    // Entries are named by the number of the gem type, so ruby, 4, is Entry_4.
    const auto entry = [](eSynergyType type, const std::string& part)
    {
        return Tab("SynergyEffectRect/InventoryRect/Content/Entry_" + std::to_string(static_cast<int>(type)) +
                   "/" + part);
    };
    EXPECT_EQ(driver.Text(entry(eSynergyType::Ruby, "Text_Level")), "Lv.2");
    const auto* label =
        driver.Find(entry(eSynergyType::Ruby, "Text_Information"))->GetComponent<engine::ui::Label>();
    const auto line = [](int key) { return LocalizingManager::GetLocalizing(key); };
    // Bold goes inside yellow; the label's markup is compared as a string, so the nesting matters.
    const std::string highlighted = StringExtension::ToYellow(StringExtension::ToBold(line(1043)));
    // One line for each level, 1042 to 1044. Ruby stands at level 2, so only the second, 1043, is
    // highlighted; the line of level 1 stays plain although that level is passed.
    EXPECT_EQ(label->text(), line(1042) + "\n" + highlighted + "\n" + line(1044) + "\n");
    EXPECT_EQ(driver.Text(entry(eSynergyType::Emerald, "Text_Level")), "Lv.0");
    EXPECT_EQ(driver.Find(entry(eSynergyType::Emerald, "Text_Information"))
                  ->GetComponent<engine::ui::Label>()
                  ->text(),
              line(1045) + "\n" + line(1046) + "\n" + line(1047) + "\n")
        << "no line is highlighted at level 0";
    ASSERT_TRUE(driver.Click(Tab("SynergyEffectRect/Btn_OK")));
    EXPECT_FALSE(driver.Find(Tab("SynergyEffectRect"))->activeSelf());
}

} // namespace
