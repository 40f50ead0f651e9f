/*
 * Plays the treasure screen as a user would, clicking objects by their canvas path, then checks
 * the outcome in the player's data, the visible widgets, the played sounds and the recorded
 * commits. A test usually seeds levels, currency or equipped slots first, because the screen is
 * then opened on that data: hub, treasure screen, and for some tests the detail panel of one slot.
 * Purchases, enhancements and equipping happen in that panel, while the guide lists treasures by
 * group. The last fixture seeds the save itself, to test what is in force before any click.
 */
#include "ui/screens/content/treasure/UTreasureRectUI.h"

#include "core/DigitExtension.h"
#include "data/TreasureData.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Image.h"
#include "player/PlayerTreasure.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SwitchImage.h"
#include "ui/screens/content/treasure/UTreasureUI_ItemDetail.h"
#include "ui/screens/extension/ExtensionFixture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace
{

// Slot types start at 1 but the saved selection starts at 0: slot 2 is SelectTreasureArray()[1]
// and slot 6 is SelectTreasureArray()[5]. Mixing the two makes a test look at the neighbouring
// slot.
class UTreasureRectUITest : public testing_support::ExtensionFixture
{
protected:
    using ExtensionFixture::ExtensionFixture;

    static std::string Screen(const std::string& path) { return Hub("TreasureRect/" + path); }
    static std::string Slot(int type, const std::string& path = "BGButton")
    {
        return Screen("ElementsItemsRect/Slot" + std::to_string(type) + "/" + path);
    }
    static std::string Detail(const std::string& path) { return Screen("DetailRect/" + path); }
    static std::string Buttons(const std::string& button)
    {
        return Detail("ItemDetailRect/ButtonsRect/" + button);
    }
    static std::string Cost(const char* field)
    {
        return Detail(std::string("ItemDetailRect/TreasureElement/RequiredAssetsRect/AssetsBG/") + field +
                      "/Text_Value");
    }
    // Positions count from 0 while the objects are named from 1, so Item(2) leads to Item_3. In
    // the list of type 2, position 0 is treasure 5 and position 2 is treasure 7.
    static std::string Item(int position, const std::string& path = "Slot")
    {
        return Detail("ItemsListRect/ItemsRect/Item_" + std::to_string(position + 1) + "/" + path);
    }
    // The group carries the type unchanged, but the entry is named one above its position:
    // Entry(2, 0, ...) lies in Group_2 under Entry_1.
    static std::string Entry(int type, int position, const std::string& path)
    {
        return Screen("GuideRect/InfoRect/Scroll View/Viewport/Content/Group_" + std::to_string(type) +
                      "/ElementsGroup/Entry_" + std::to_string(position + 1) + "/" + path);
    }
    static void Own(std::initializer_list<std::pair<std::int64_t, std::int64_t>> treasures)
    {
        // Goes through the player's treasure model instead of writing the dictionary. The last
        // argument is whether the index already has a level, looked up before SetLevel runs.
        for (const auto& [index, level] : treasures)
            Player::SnapshotDataProperty().Treasure().SetLevel(
                Row(index), level, Data().TreasureLevelDictionary().contains(std::to_string(index)));
    }
    static std::int64_t Level(std::int64_t index)
    {
        const auto& levels = Data().TreasureLevelDictionary();
        const auto found = levels.find(std::to_string(index));
        // -1 marks a treasure with no saved level, so a refused purchase can be told from one that
        // stored something.
        return found == levels.end() ? -1 : found->second;
    }
    static const Data::TreasureData& Row(std::int64_t index)
    {
        // The lookup is dereferenced without a check, so the index must exist in the table.
        return *DataManager::Get<TreasureTable>().Item(index);
    }
    static double Bonus(std::int64_t index)
    {
        // The container is keyed by status type, not by treasure, so two treasures of the same
        // status type read the same number. A type with no entry counts as 0.0.
        const auto& bonuses = Player::SnapshotDataProperty().Treasure().PercentPlus_ValueContainer;
        const auto found = bonuses.find(PlayerTreasure::GetStatusTypeByTreasureIndex(index));
        return found == bonuses.end() ? 0.0 : found->second;
    }
    ::testing::AssertionResult OpenTreasure()
    {
        // A failed step is returned with its own message and the next click is not tried, so the
        // caller's ASSERT_TRUE reports the step that broke.
        if (auto opened = OpenHub(); !opened)
            return opened;
        return driver.Click(Hub("Treasure/Btn_RectOpen"));
    }
    // The detail panel on a type, from its slot.
    ::testing::AssertionResult OpenType(int type)
    {
        if (auto opened = OpenTreasure(); !opened)
            return opened;
        return driver.Click(Slot(type));
    }
};

// Tries both sides of the price for treasure 5, the first item of type 2. With 332 bronze the
// level must stay at -1 and the silver must stay at 199; with 333 the purchase goes through and
// empties both balances.
TEST_F(UTreasureRectUITest, AHairpinCostsItsFirstLevelsCostsTimesThreePointThreeThree)
{
    // Its first level costs 100 bronze and 60 silver: 333 and 199.8, truncated.
    ASSERT_EQ(Row(5).GetEnhanceBronzeCost(1), 100.0);
    ASSERT_EQ(Row(5).GetEnhanceSilverCost(1), 60.0);
    Data().SetTreasureBronze(332);
    // 199 silver is enough only because the price is truncated; rounded up it would be 200 and the
    // second purchase would fail too.
    Data().SetTreasureSilver(199);
    ASSERT_TRUE(OpenType(2));
    EXPECT_EQ(driver.Text(Cost("FristAsset")), DigitExtension::ToCurrencyStringZeroPoint(333));
    EXPECT_EQ(driver.Text(Cost("SecondAsset")), DigitExtension::ToCurrencyStringZeroPoint(199));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Purchase")));
    EXPECT_EQ(Level(5), -1) << "a bronze short";
    EXPECT_EQ(Data().TreasureSilver(), 199);

    Data().SetTreasureBronze(333);
    // The bronze changed in the data while the panel was open, so the selection moves to another
    // item and back before the purchase is tried again.
    ASSERT_TRUE(driver.Click(Item(1)));
    ASSERT_TRUE(driver.Click(Item(0)));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Purchase")));
    EXPECT_EQ(Level(5), 1);
    EXPECT_EQ(Data().TreasureBronze(), 0);
    EXPECT_EQ(Data().TreasureSilver(), 0);
    EXPECT_TRUE(driver.IsVisible(Buttons("Btn_Equip")));
    EXPECT_TRUE(driver.IsVisible(Buttons("Btn_Reinforce")));
    EXPECT_FALSE(driver.IsVisible(Buttons("Btn_Purchase")));
}

TEST_F(UTreasureRectUITest, EnhancingToOneHundredShowsTheMaximumButton)
{
    // One level below the maximum, with the gold for exactly that step, so a single click must
    // reach level 100 and leave no gold.
    Own({{21, 99}});
    Data().SetTreasureGold(Row(21).GetEnhanceGoldCost(99));
    ASSERT_TRUE(OpenType(6));
    EXPECT_EQ(driver.Text(Detail("ItemDetailRect/TreasureElement/Txt_Level")), "Lv 99");
    // Sounds played while opening the panel are dropped, so the check below answers for this click
    // alone.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Buttons("Btn_Reinforce")));
    EXPECT_TRUE(Played(UTreasureUI_ItemDetail::kEnhanceSound));
    EXPECT_EQ(Level(21), 100);
    EXPECT_EQ(Data().TreasureGold(), 0);
    EXPECT_TRUE(driver.IsVisible(Buttons("Btn_MaxLevel")));
    EXPECT_FALSE(driver.IsVisible(Buttons("Btn_Reinforce")));
    EXPECT_FALSE(driver.IsVisible(Detail("ItemDetailRect/TreasureElement/RequiredAssetsRect")));
}

// Treasures 5 and 7 compete for slot 2, whose saved value goes from 5 to 7 to 0. The bonus has to
// follow at each step, while the commit waits for the panel to close.
TEST_F(UTreasureRectUITest, EquipTogglesTheSlotAndItsBonusAndTheChangesCommitOnceASecondAfterClosing)
{
    Own({{5, 3}, {7, 1}});
    // Forgets what the setup recorded, so the exact comparison below sees only commits made from
    // here on.
    network.commits.clear();
    ASSERT_TRUE(OpenType(2));
    ASSERT_EQ(Bonus(5), 0.0);
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    EXPECT_EQ(Data().SelectTreasureArray()[1], 5);
    const double bonus = Bonus(5);
    EXPECT_GT(bonus, 0.0);
    EXPECT_EQ(driver.Text(Buttons("Btn_Equip/EquipText")), "Release");
    // Another hairpin takes its place, then leaves the slot empty.
    ASSERT_TRUE(driver.Click(Item(2)));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    EXPECT_EQ(Data().SelectTreasureArray()[1], 7);
    // An unchanged value here would suggest that the first treasure's bonus was still counted
    // after the swap.
    EXPECT_NE(Bonus(7), bonus);
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    EXPECT_EQ(Data().SelectTreasureArray()[1], 0);
    EXPECT_EQ(Bonus(7), 0.0);
    EXPECT_TRUE(network.commits.empty()) << "nothing is uploaded while the panel is open";
    ASSERT_TRUE(driver.Click(Detail("ItemsListRect/Btn_Exit")));
    // Equipping, swapping and releasing add up to one commit, recorded with its delay of one
    // second.
    EXPECT_EQ(network.commits, std::vector<float>{1.0f});
    // Opened and closed without a change: nothing.
    ASSERT_TRUE(driver.Click(Slot(2)));
    ASSERT_TRUE(driver.Click(Detail("ItemsListRect/Btn_Exit")));
    EXPECT_EQ(network.commits.size(), 1u);
}

TEST_F(UTreasureRectUITest, SlotsShowTheEquippedTreasureItsLevelOrAPlusSign)
{
    Own({{5, 99}, {21, 100}});
    // Written straight into the save before the screen opens, so the slots have to pick the
    // treasures up on opening, without an equip click.
    Data().SelectTreasureArray()[1] = 5;
    Data().SelectTreasureArray()[5] = 21;
    ASSERT_TRUE(OpenTreasure());
    // Level 99 is still a number on the plain panel, while 100 turns into MAX on the lit one. Slot
    // 1 was left empty and shows the plus sign instead of an image.
    EXPECT_EQ(driver.Text(Slot(2, "LevelText")), "Lv.99");
    EXPECT_EQ(driver.Find(Slot(2))->GetComponent<engine::ui::Image>()->sprite(), "Sprite/UI/Panel");
    EXPECT_EQ(driver.Text(Slot(6, "LevelText")), "MAX");
    EXPECT_EQ(driver.Find(Slot(6))->GetComponent<engine::ui::Image>()->sprite(), "Sprite/UI/Panel_Lit");
    EXPECT_TRUE(driver.IsVisible(Slot(1, "BGButton/PlusIcon")));
    EXPECT_FALSE(driver.IsVisible(Slot(1, "BGButton/TreasureImage")));
    EXPECT_FALSE(driver.IsVisible(Slot(2, "BGButton/PlusIcon")));
    EXPECT_EQ(driver.Text(Slot(1, "NameText")), "Doll");
}

TEST_F(UTreasureRectUITest, TheGuideShowsEquippedOwnedAndLockedTreasuresAndFoldsItsGroups)
{
    Own({{1, 4}, {2, 1}});
    Data().SelectTreasureArray()[0] = 1;
    ASSERT_TRUE(OpenTreasure());
    ASSERT_TRUE(driver.Click(Screen("Btn_Guide")));
    struct Case
    {
        int position;
        int look;
        bool check;
        bool lock;
        const char* level;
    };
    // The look is 0 for equipped, 1 for owned but not equipped, and 2 for not owned. Only the
    // first two treasures were given a level, so the third entry is the locked one.
    for (const Case c :
         {Case{0, 0, true, false, "Lv.4"}, Case{1, 1, false, false, "Lv.1"}, Case{2, 2, false, true, ""}})
    {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(
            driver.Find(Entry(1, c.position, "RelicElement"))->GetComponent<SwitchImage>()->CurrentState(),
            c.look);
        EXPECT_EQ(driver.IsVisible(Entry(1, c.position, "Check")), c.check);
        EXPECT_EQ(driver.IsVisible(Entry(1, c.position, "Lock")), c.lock);
        if (c.lock)
        {
            // A locked entry hides its level text, so the empty string in its case is not
            // compared.
            EXPECT_FALSE(driver.IsVisible(Entry(1, c.position, "RelicElement/levelText")));
        }
        else
        {
            EXPECT_EQ(driver.Text(Entry(1, c.position, "RelicElement/levelText")), c.level);
        }
    }
    // Group 1 was read above without a click on its title. Group 2 unfolds on the first click and
    // folds on the second, and the two sounds must come in that order.
    const std::string title = Screen("GuideRect/InfoRect/Scroll View/Viewport/Content/Group_2/TitleImage");
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(title));
    EXPECT_TRUE(driver.IsVisible(Entry(2, 0, "NameText")));
    ASSERT_TRUE(driver.Click(title));
    EXPECT_FALSE(driver.IsVisible(Entry(2, 0, "NameText")));
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{UISound::Open, UISound::Close}));
}

// The guide's button reads OK in the player's language, not in English whatever the language.
TEST_F(UTreasureRectUITest, TheGuidesButtonSpeaksThePlayersLanguage)
{
    language = eLanguage::Korean;
    ASSERT_TRUE(OpenTreasure());
    ASSERT_TRUE(driver.Click(Screen("Btn_Guide")));
    EXPECT_EQ(driver.Text(Screen("GuideRect/Btn_Ok/Text")), "확인");
}

// With the game's fonts, in every language: a treasure not owned says so whole inside its icon,
// clear of its description however that wraps.
TEST_F(UTreasureRectUITest, TheGuidesNotOwnedMarkReadsWholeInsideItsIcon)
{
    testing_support::RealFonts fonts;
    // Rectangles that merely touch count as apart, since their intersection has no width or no
    // height.
    const auto apart = [](engine::Rect a, engine::Rect b)
    {
        const engine::Rect both = a.Intersect(b);
        return both.width <= 0 || both.height <= 0;
    };
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        SCOPED_TRACE(static_cast<int>(lang));
        language = lang;
        // The first round uses the canvas the fixture opened. Later rounds find none and open
        // another with the new language already set.
        if (!UIManager::HasInstance())
            Open();
        ASSERT_TRUE(OpenTreasure());
        ASSERT_TRUE(driver.Click(Screen("Btn_Guide")));
        // This test grants no treasure, so the first four entries must all carry the lock.
        for (int position = 0; position < 4; ++position)
        {
            const std::string mark = Entry(1, position, "Lock/Text");
            ASSERT_TRUE(driver.IsVisible(mark)) << position;
            EXPECT_TRUE(driver.DrawsWhole(mark));
            const engine::Rect drawn = driver.DrawnTextRect(mark);
            const engine::Rect icon = driver.ScreenRect(Entry(1, position, "Lock"));
            EXPECT_TRUE(drawn.x >= icon.x && drawn.xMax() <= icon.xMax() && drawn.y >= icon.y) << position;
            EXPECT_TRUE(apart(drawn, driver.DrawnTextRect(Entry(1, position, "DescriptionTxt")))) << position;
        }
        // Destroyed at once, not at the end of a frame, so that HasInstance is false when the next
        // language starts.
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    }
}

// A save with a treasure in its slot gets its bonus as the hub binds, before the screen opens.
class UTreasureRectUISavedTest : public UTreasureRectUITest
{
protected:
    // The callback edits the snapshot during construction, setting both the level and the slot;
    // the test body would be too late, as the hub is bound by then.
    UTreasureRectUISavedTest()
        : UTreasureRectUITest(
              [](SnapshotData& data)
              {
                  data.TreasureLevelDictionary().insert_or_assign("5", 10);
                  data.SelectTreasureArray()[1] = 5;
              })
    {
    }
};

// Nothing is clicked here. A bonus computed only when the screen opens would still read 0.0, as
// would the separate value for owning treasures.
TEST_F(UTreasureRectUISavedTest, TheSavedBonusesAreInForceWhenTheScreenBinds)
{
    EXPECT_GT(Bonus(5), 0.0);
    EXPECT_GT(Player::SnapshotDataProperty().Treasure().EffectOwnValue, 0.0);
}

} // namespace
