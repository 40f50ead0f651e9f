/*
 * Runs the same checks on the skill screen and the partner screen, which share one screen class
 * and differ in where they live, in their slots and in the part of the save they use. A small
 * description of each configuration is passed to the helpers, which pick the matching save data
 * and widget paths. Many tests loop over both, and each pass prepares the save, opens the game,
 * clicks, checks and takes the game down again. Further tests cover what belongs to partners
 * alone, and two plain tests at the end check text colouring and type groups without a screen.
 */
#include "ui/screens/character/USlotInventoryUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SwitchButton.h"
#include "ui/hud/UGuideUI.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/character/OwnEffectText.h"
#include "ui/screens/character/UPartnerRectUI_Detail.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace
{

using testing_support::CharacterPanelFixture;
using testing_support::FixtureAssets;

// The two configurations of the slot-and-inventory screen.
struct Kind
{
    const char* name;
    // Decides in the helpers below whether the skill data or the partner data of the save is used.
    bool skills;
    const char* root;
    const char* menuButton;
    const char* tab; // the panel's tab button, where the screen is a tab of a panel
    int slots;
    // The text shown when the locked third slot is tapped; it differs between the two screens
    // because their slots have different conditions.
    std::int32_t thirdSlotTooltipKey;
};
const Kind kSkills{"skills",
                   true,
                   "CharacterRect/SkillRect",
                   "Btn_Character",
                   "CharacterRect/Btn_Skill",
                   PlayerSkill::SlotCount,
                   398};
// Partners have a panel of their own, so there is no tab button and ShowScreen() stops after the
// menu button.
const Kind kPartners{"partners", false, "PartnerRect", "Btn_Partner", nullptr, PlayerParnter::SlotCount, 403};
const Kind kKinds[] = {kSkills, kPartners};

class USlotInventoryUITest : public CharacterPanelFixture
{
protected:
    // Hands out the save's own dictionary, so a write through the reference changes the player's
    // data directly.
    static SnapshotData::LongMap& Levels(const Kind& k)
    {
        return k.skills ? Save().SkillLevelDictionary() : Save().PartnerLevelDictionary();
    }
    // Holds the spare copies of an item, which are spent to raise its level.
    static SnapshotData::LongMap& Copies(const Kind& k)
    {
        return k.skills ? Save().SkillExpDictionary() : Save().PartnerExpDictionary();
    }
    // A span lets one helper serve both slot arrays, whatever their lengths. It points into the
    // save, so writing an element equips an item, and 0 stands for an empty slot.
    static std::span<std::int64_t> Selected(const Kind& k)
    {
        if (k.skills)
            return Save().SelectSkillArray();
        return Save().SelectPartnerArray();
    }
    static std::span<bool> OpenState(const Kind& k)
    {
        if (k.skills)
            return Player::SnapshotDataProperty().Skill().SlotsAvailableState;
        return Player::SnapshotDataProperty().Partner().SlotsAvailableState;
    }
    // Sets each slot and not just the open ones, so it can also close slots left open earlier.
    // With open at 2, slots 0 and 1 are open and the rest are closed.
    static void SetOpenSlots(const Kind& k, int open)
    {
        for (int slot = 0; slot < k.slots; ++slot)
            OpenState(k)[static_cast<std::size_t>(slot)] = slot < open;
    }
    static bool& NewSlotAvailable(const Kind& k)
    {
        return k.skills ? Player::SnapshotDataProperty().Skill().NewSlotAvailable
                        : Player::SnapshotDataProperty().Partner().NewSlotAvailable;
    }
    // Owned items start at level 1. Existing entries are overwritten, but items not listed keep
    // theirs, so a test that needs an exact set has to clear the dictionary first.
    static void Own(const Kind& k, std::initializer_list<std::int64_t> indexes, std::int64_t copies = 0)
    {
        for (const std::int64_t index : indexes)
        {
            Levels(k).insert_or_assign(std::to_string(index), 1);
            Copies(k).insert_or_assign(std::to_string(index), copies);
        }
    }
    static std::string At(const Kind& k, const std::string& path)
    {
        return Panel(std::string(k.root) + "/" + path);
    }
    static std::string Cell(const Kind& k, std::int64_t index)
    {
        return At(k, "InventoryRect/Viewport/Content/Btn_Grade" + std::to_string(index));
    }
    // The switch in the corner of a cell equips or removes the item at once; a click on the cell
    // itself opens the detail panel.
    static std::string SubButton(const Kind& k, std::int64_t index) { return Cell(k, index) + "/Btn_Switch"; }
    USlotInventoryUI& Screen(const Kind& k) const
    {
        return *driver.Find(Panel(k.root))->GetComponent<USlotInventoryUI>();
    }
    ::testing::AssertionResult ShowScreen(const Kind& k)
    {
        ::testing::AssertionResult opened = driver.Click(Menu(k.menuButton));
        // A failed menu click is returned as it is, so the test reports the step that really
        // broke.
        if (!opened || !k.tab)
            return opened;
        return driver.Click(Panel(k.tab));
    }
    ::testing::AssertionResult OpenScreen(const Kind& k)
    {
        // Starting the game and showing the screen are separate steps, because the guide tests
        // have to change the slots between the two.
        Open();
        return ShowScreen(k);
    }
};

// With the game's fonts, in every language: an equipped cell's mark reads whole and clear of the
// cell's switch, and the close button leaves the total-effect band alone.
TEST_F(USlotInventoryUITest, TheEquippedMarkReadsWholeAndNothingCoversItOrTheTotalBand)
{
    testing_support::RealFonts fonts;
    // Two rectangles are apart when their overlap has no width or no height, so touching edges are
    // allowed.
    const auto apart = [](engine::Rect a, engine::Rect b)
    {
        const engine::Rect both = a.Intersect(b);
        return both.width <= 0 || both.height <= 0;
    };
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
        for (const Kind& k : kKinds)
        {
            SCOPED_TRACE(std::string(k.name) + " in language " + std::to_string(static_cast<int>(lang)));
            // The language is set before the screen opens, so its texts are laid out in that
            // language from the start.
            language = lang;
            Own(k, {1, 2});
            SetOpenSlots(k, 3);
            // Equipping item 1 is what makes its cell show the mark that is measured below.
            Selected(k)[0] = 1;
            ASSERT_TRUE(OpenScreen(k));
            const std::string mark = Cell(k, 1) + "/EquipRect/Text";
            ASSERT_TRUE(driver.IsVisible(mark));
            EXPECT_TRUE(driver.DrawsWhole(mark));
            EXPECT_TRUE(apart(driver.DrawnTextRect(mark), driver.ScreenRect(SubButton(k, 1))));
            EXPECT_TRUE(
                apart(driver.ScreenRect(At(k, "Btn_Exit")), driver.ScreenRect(At(k, "TotalOwnEffectBG"))));
            EXPECT_TRUE(driver.DrawsWhole(At(k, "Text_TotalOwnEffectVariable")));
            TearDownGame();
        }
}

TEST_F(USlotInventoryUITest, ACornerSwitchFillsTheFirstFreeOpenSlotAndEmptiesTheSlotOfAnItemInOne)
{
    for (const Kind& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        Own(k, {1, 2, 3});
        SetOpenSlots(k, 3);
        // The slots run through 3,0,0 then 3,1,0 then 3,1,2; tapping item 3 gives 0,1,2 and
        // tapping it again gives 3,1,2.
        Selected(k)[0] = 3;
        ASSERT_TRUE(OpenScreen(k));

        ASSERT_TRUE(driver.Click(SubButton(k, 1)));
        EXPECT_EQ(Selected(k)[1], 1) << "slot 0 is taken: the first free open slot is slot 1";
        // Each slot has two widgets, one for a filled slot and one for an empty slot, and exactly
        // one of them should show. Names count from 1, so Slot_2 is slot 1.
        EXPECT_TRUE(driver.IsVisible(At(k, "CurrentSlotRect/Slot_2")));
        EXPECT_FALSE(driver.IsVisible(At(k, "BlankSlotRect/Slot_2")));
        ASSERT_TRUE(driver.Click(SubButton(k, 2)));
        EXPECT_EQ(Selected(k)[2], 2);
        ASSERT_TRUE(driver.Click(SubButton(k, 3)));
        EXPECT_EQ(Selected(k)[0], 0) << "an equipped item's switch empties its slot";
        EXPECT_TRUE(driver.IsVisible(At(k, "BlankSlotRect/Slot_1")));
        ASSERT_TRUE(driver.Click(SubButton(k, 3)));
        EXPECT_EQ(Selected(k)[0], 3) << "and the next tap fills the slot it freed";
        // There was a free open slot for each item, so the screen had no reason to ask for one.
        EXPECT_EQ(Screen(k).InputMode(), USlotInventoryUI::eInputMode::Default);
        TearDownGame();
    }
}

TEST_F(USlotInventoryUITest,
       WithEveryOpenSlotFullTheSwitchWaitsForASlotALockedOneShowsItsConditionAnOpenOneIsReplaced)
{
    for (const Kind& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        Own(k, {1, 2, 3});
        // Slots 0 and 1 are open and both filled, so a third item has nowhere to go without a
        // choice by the player.
        SetOpenSlots(k, 2);
        Selected(k)[0] = 1;
        Selected(k)[1] = 2;
        ASSERT_TRUE(OpenScreen(k));

        ASSERT_TRUE(driver.Click(SubButton(k, 3)));
        EXPECT_EQ(Screen(k).InputMode(), USlotInventoryUI::eInputMode::ChangeSlot);
        EXPECT_FALSE(driver.IsVisible(At(k, "InventoryRect")));
        EXPECT_TRUE(driver.IsVisible(At(k, "Btn_Grade")));
        EXPECT_TRUE(driver.IsVisible(At(k, "Btn_Back")));
        EXPECT_TRUE(driver.IsVisible(At(k, "ChangeModeArrows/Arrow_2")));
        EXPECT_FALSE(driver.IsVisible(At(k, "ChangeModeArrows/Arrow_3"))) << "no arrow over a locked slot";

        // Cleared so that the single tooltip expected next can come from no other click than this
        // one.
        tooltips.shown.clear();
        // A closed slot is empty and is tapped through its blank widget, while a filled one
        // further down is tapped through its current widget.
        ASSERT_TRUE(driver.Click(At(k, "BlankSlotRect/Slot_3")));
        ASSERT_EQ(tooltips.shown.size(), 1u);
        EXPECT_EQ(tooltips.shown[0].key, k.thirdSlotTooltipKey);
        EXPECT_EQ(tooltips.shown[0].anchor, "Slot_3");
        EXPECT_EQ(Screen(k).InputMode(), USlotInventoryUI::eInputMode::ChangeSlot) << "the mode stays";
        EXPECT_EQ(Selected(k)[2], 0);

        ASSERT_TRUE(driver.Click(At(k, "CurrentSlotRect/Slot_2")));
        EXPECT_EQ(Selected(k)[1], 3) << "the tapped slot's item is replaced";
        EXPECT_EQ(Selected(k)[0], 1);
        EXPECT_EQ(Screen(k).InputMode(), USlotInventoryUI::eInputMode::Default);
        EXPECT_TRUE(driver.IsVisible(At(k, "InventoryRect")));
        EXPECT_FALSE(driver.IsVisible(At(k, "Btn_Back")));

        // Item 2 has just lost its slot to item 3, so its switch asks for a slot again with both
        // open ones full. Leaving by the back button must then keep 1 and 3 in place.
        ASSERT_TRUE(driver.Click(SubButton(k, 2)));
        EXPECT_EQ(Screen(k).InputMode(), USlotInventoryUI::eInputMode::ChangeSlot);
        ASSERT_TRUE(driver.Click(At(k, "Btn_Back")));
        EXPECT_EQ(Screen(k).InputMode(), USlotInventoryUI::eInputMode::Default)
            << "the back button leaves the mode";
        EXPECT_EQ(Selected(k)[0], 1);
        EXPECT_EQ(Selected(k)[1], 3);
        TearDownGame();
    }
}

// A slot the stage has not opened shows its lock; an open one shows none.
TEST_F(USlotInventoryUITest, EveryClosedSlotShowsItsLock)
{
    for (const Kind& k : kKinds)
    {
        // One open slot and three open slots put the border between open and locked at two
        // different places.
        for (const int open : {1, 3})
        {
            SCOPED_TRACE(std::string(k.name) + " with " + std::to_string(open) + " open");
            SetOpenSlots(k, open);
            ASSERT_TRUE(OpenScreen(k));
            for (int slot = 0; slot < k.slots; ++slot)
                EXPECT_EQ(
                    driver.IsVisible(At(k, "BlankSlotRect/Slot_" + std::to_string(slot + 1) + "/Img_Lock")),
                    slot >= open)
                    << "slot " << slot + 1;
            TearDownGame();
        }
    }
}

TEST_F(USlotInventoryUITest, UpgradeAllShowsWhatItLevelledOrRefusesWithItsSound)
{
    struct Case
    {
        const char* name;
        bool enoughCopies;
    };
    for (const Kind& k : kKinds)
        for (const Case c : {Case{"nothing to level", false}, Case{"copies enough", true}})
        {
            SCOPED_TRACE(std::string(k.name) + ": " + c.name);
            // Element 1 is the number of copies that takes an item from level 1 to level 2, so
            // this is exactly enough for one level.
            Own(k, {2}, c.enoughCopies ? ClientConst::RequireSummonItemLevelEXP()[1] : 0);
            ASSERT_TRUE(OpenScreen(k));
            // Sounds from opening the screen are dropped, since each run must hear one of the two
            // sounds and not the other.
            sounds.played.clear();
            ASSERT_TRUE(driver.Click(At(k, "Btn_UpgradeAll")));
            EXPECT_EQ(Played(20001), c.enoughCopies);
            EXPECT_EQ(Played(20011), !c.enoughCopies);
            EXPECT_EQ(driver.IsVisible(Results("UpgradeResult")), c.enoughCopies);
            EXPECT_EQ(Levels(k)["2"], c.enoughCopies ? 2 : 1);
            TearDownGame();
        }
}

TEST_F(USlotInventoryUITest, AutoEquipPutsTheHighestOwnedPartnersInTheHighestOpenSlots)
{
    struct Case
    {
        const char* name;
        std::initializer_list<std::int64_t> owned;
        int open;
        std::array<std::int64_t, 5> slots;
    };
    // Filling starts at the highest open slot with the highest owned index and goes down on both
    // sides: 11, 9 and 5 go to slots 2, 1 and 0, and partner 2 is left over. With partner 4 alone,
    // slot 2 is filled and the slots below are emptied. Partner 101 is passed over, so partner 3
    // takes slot 1.
    const Case cases[] = {
        {"three open slots", {2, 5, 9, 11}, 3, {5, 9, 11, 0, 0}},
        {"fewer owned than open", {4}, 3, {0, 0, 4, 0, 0}},
        {"nothing owned", {}, 2, {0, 0, 0, 0, 0}},
        {"the giant skeleton is never shown", {101, 3}, 2, {0, 3, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Own() only adds, so the partners of the row before must be removed for the row's list to
        // be the exact set.
        Save().PartnerLevelDictionary().clear();
        Own(kPartners, c.owned);
        SetOpenSlots(kPartners, c.open);
        // Partner 1 is owned in none of the rows, so slot 0 must be overwritten or emptied in
        // each, even where nothing is owned.
        Selected(kPartners)[0] = 1;
        ASSERT_TRUE(OpenScreen(kPartners));
        ASSERT_TRUE(driver.Click(At(kPartners, "Btn_Equip")));
        // Closed slots are checked too: they have to stay at 0.
        for (int slot = 0; slot < kPartners.slots; ++slot)
            EXPECT_EQ(Selected(kPartners)[static_cast<std::size_t>(slot)],
                      c.slots[static_cast<std::size_t>(slot)])
                << "slot " << slot;
        EXPECT_FALSE(driver.IsInteractable(At(kPartners, "Btn_Equip"))) << "off until a slot changes";
        TearDownGame();
    }
}

TEST_F(USlotInventoryUITest, AutoEquipWalksThePartnerTablesOwnIndexesFromOne)
{
    // Five partners with indexes 1 to 5: a walk from the row count - 1 down to 0 would never reach 5.
    FixtureAssets assets(
        {{"PartnerTable", FixtureAssets::Rows("PartnerTable", [](const std::string& key)
                                              { return key.size() == 1 && key >= "1" && key <= "5"; })}});
    // The reduced table is put in place before the screen opens, so that the screen works with it
    // from the start.
    UseAssets(assets.Path());
    Own(kPartners, {1, 2, 3, 4, 5});
    SetOpenSlots(kPartners, 3);
    ASSERT_TRUE(OpenScreen(kPartners));
    ASSERT_TRUE(driver.Click(At(kPartners, "Btn_Equip")));
    // The highest index, 5, goes to the highest open slot, with 4 and 3 below it.
    EXPECT_EQ(Selected(kPartners)[2], 5);
    EXPECT_EQ(Selected(kPartners)[1], 4);
    EXPECT_EQ(Selected(kPartners)[0], 3);
    // Partner 5 is equipped, so its switch empties slot 2, and that change gives the automatic
    // equip something to do again.
    ASSERT_TRUE(driver.Click(SubButton(kPartners, 5)));
    EXPECT_TRUE(driver.IsInteractable(At(kPartners, "Btn_Equip"))) << "a switch turns the button back on";
}

TEST_F(USlotInventoryUITest, TheSecondSlotGuideHoldsTheGameOnceUntilItsSlotIsTapped)
{
    for (const Kind& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        Open();
        // The second slot opens while the game runs, after the screen was bound.
        SetOpenSlots(k, 2);
        NewSlotAvailable(k) = true;
        ASSERT_TRUE(ShowScreen(k));
        EXPECT_TRUE(driver.IsVisible(Safe("GuideUI/Mask")));
        // While the guide is up the game's time stands still and the stage is locked; both have to
        // be released together later.
        EXPECT_FALSE(TimeRuns());
        EXPECT_TRUE(StageLocked());
        EXPECT_FALSE(driver.CanClick(At(k, "Btn_Exit"))) << "only the slot takes a tap";

        // The opening in the mask lies over the second slot, and tapping it both ends the guide
        // and lets the game go on.
        ASSERT_TRUE(driver.Click(Safe("GuideUI/Mask/Unmask")));
        EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask")));
        EXPECT_TRUE(TimeRuns());
        EXPECT_FALSE(StageLocked());
        EXPECT_FALSE(NewSlotAvailable(k));

        ASSERT_TRUE(driver.Click(At(k, "Btn_Exit")));
        // The screen is shown a second time in the same run with the second slot still open, and
        // now the guide must stay away.
        ASSERT_TRUE(ShowScreen(k));
        EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask"))) << "once per run";
        EXPECT_TRUE(TimeRuns());
        TearDownGame();
    }
}

TEST_F(USlotInventoryUITest, TheBackKeyClosingTheGuidedScreenLetsTheGameGoOn)
{
    for (const Kind& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        Open();
        // NewSlotAvailable is left alone here; the open second slot is what the test relies on to
        // bring up the guide.
        SetOpenSlots(k, 2);
        ASSERT_TRUE(ShowScreen(k));
        // If the game were not held at this point, the checks after the back key would pass
        // without proving anything.
        ASSERT_FALSE(TimeRuns());
        driver.BackKey();
        // One frame is run so that the closing can take effect before the widgets are checked.
        driver.Frames(1);
        EXPECT_FALSE(driver.IsVisible(At(k, "Btn_Exit")));
        EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask")));
        // The slot was not tapped, so closing the screen has to undo the hold itself; otherwise
        // the game would stay frozen with no guide left to end it.
        EXPECT_TRUE(TimeRuns());
        EXPECT_FALSE(StageLocked());
        TearDownGame();
    }
}

TEST_F(USlotInventoryUITest, WithoutItsMaskRowTheSecondSlotGuideNeverHoldsTheGame)
{
    // Rows 58 and 59 are filtered out and the other rows kept, so the guide has no mask to show
    // for either screen.
    FixtureAssets assets({{"UIMaskTable", FixtureAssets::Rows("UIMaskTable", [](const std::string& key)
                                                              { return key != "58" && key != "59"; })}});
    UseAssets(assets.Path());
    for (const Kind& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        Open();
        SetOpenSlots(k, 2);
        ASSERT_TRUE(ShowScreen(k));
        EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask")));
        // Holding the game without a mask would leave the player nothing to tap that ends the
        // hold, so time must keep running.
        EXPECT_TRUE(TimeRuns());
        EXPECT_FALSE(StageLocked());
        EXPECT_TRUE(driver.CanClick(At(k, "Btn_Exit")));
        TearDownGame();
    }
}

TEST_F(USlotInventoryUITest, ASingleLevelUpInTheDetailPanelShowsItsCombatPowerAtOnce)
{
    for (const Kind& k : kKinds)
    {
        SCOPED_TRACE(k.name);
        // Exactly the copies for one level, which is why the upgrade button must be off again
        // afterwards.
        Own(k, {2}, ClientConst::RequireSummonItemLevelEXP()[1]);
        ASSERT_TRUE(OpenScreen(k));
        ASSERT_TRUE(driver.Click(Cell(k, 2)));
        ASSERT_TRUE(driver.IsVisible(At(k, "DetailRect")));
        // Read before the click and compared by "greater than", since the size of the gain depends
        // on the table.
        const double before = Player::GetCombatPower();
        ASSERT_TRUE(driver.Click(At(k, "DetailRect/Btn_Upgrade")));
        EXPECT_EQ(Levels(k)["2"], 2);
        EXPECT_EQ(driver.Text(At(k, "DetailRect/Text_Level")), "Lv.2");
        EXPECT_GT(Player::GetCombatPower(), before);
        EXPECT_FALSE(driver.IsInteractable(At(k, "DetailRect/Btn_Upgrade"))) << "no copies left";
        TearDownGame();
    }
}

TEST_F(USlotInventoryUITest, TheDetailPanelShowsOwnedUnownedAndTopLevelItems)
{
    // Only a level is written, with no copies: the top level of 100 must be recognised from the
    // level alone.
    Save().PartnerLevelDictionary().insert_or_assign("3", 100);
    ASSERT_TRUE(OpenScreen(kPartners));

    ASSERT_TRUE(driver.Click(Cell(kPartners, 11)));
    // Without an entry in the save the panel still has to show the item, with no copies and both
    // buttons off.
    EXPECT_EQ(driver.Text(At(kPartners, "DetailRect/Img_ExpBG/Text_Exp")), "0/1") << "not owned";
    EXPECT_FALSE(driver.IsInteractable(At(kPartners, "DetailRect/Btn_Equip")));
    EXPECT_FALSE(driver.IsInteractable(At(kPartners, "DetailRect/Btn_Upgrade")));
    EXPECT_TRUE(driver.IsVisible(At(kPartners, "DetailRect/Btn_Grade/Img_Lock")));
    EXPECT_FALSE(driver.Text(At(kPartners, "DetailRect/DamageRow/Text_PartnerDamageVariable")).empty());
    EXPECT_FALSE(driver.IsVisible(At(kPartners, "DetailRect/AncestryTag"))) << "a ghost has no ancestry";
    // The panel is closed so that the next cell can be clicked.
    ASSERT_TRUE(driver.Click(At(kPartners, "DetailRect/Btn_Exit")));

    ASSERT_TRUE(driver.Click(Cell(kPartners, 3)));
    EXPECT_EQ(driver.Text(At(kPartners, "DetailRect/Img_ExpBG/Text_Exp")),
              LocalizingManager::GetLocalizing(2045));
    // At the top level there is no next target to count towards, so the bar is full and a text
    // takes the place of the numbers.
    EXPECT_FLOAT_EQ(driver.Find(At(kPartners, "DetailRect/Img_ExpBG/Img_FillAmount"))
                        ->GetComponent<engine::ui::Image>()
                        ->fillAmount(),
                    1.0f);
    EXPECT_TRUE(driver.IsVisible(At(kPartners, "DetailRect/AncestryTag"))) << "a cat is a mammal";
    EXPECT_EQ(driver.Text(At(kPartners, "DetailRect/AncestryTag")), LocalizingManager::GetLocalizing(356));
    // Checks the order of the two tags: the type stands to the right of the ancestry.
    EXPECT_GT(driver.Center(At(kPartners, "DetailRect/TypeTag")).x,
              driver.Center(At(kPartners, "DetailRect/AncestryTag")).x);

    // The corner switch of a cell would fill a free slot straight away; the detail's button closes
    // the panel and lets the player choose the slot.
    ASSERT_TRUE(driver.Click(At(kPartners, "DetailRect/Btn_Equip")));
    EXPECT_FALSE(driver.IsVisible(At(kPartners, "DetailRect")));
    EXPECT_EQ(Screen(kPartners).InputMode(), USlotInventoryUI::eInputMode::ChangeSlot)
        << "the detail's equip waits for a slot even when one is free";
}

TEST(OwnEffectTextTest, OnlyATextWithOneSignHasItsGreenPart)
{
    // The coloured part begins at the plus sign, and one more space goes in front of it, so the
    // result has two. With no plus sign, or with two of them, the text comes back unchanged.
    EXPECT_EQ(OwnEffectText::Coloured("Owned: Attack +5%"), "Owned: Attack  <color=#74C754>+5%</color>");
    EXPECT_EQ(OwnEffectText::Coloured("Owned: Attack 5%"), "Owned: Attack 5%");
    EXPECT_EQ(OwnEffectText::Coloured("HP +5% +3%"), "HP +5% +3%");
}

TEST(PartnerAncestryTest, ATypeBelongsToTheFirstGroupThatHoldsAllItsBits)
{
    struct Case
    {
        ePartnerType type;
        bool has;
        ePartnerType group;
    };
    for (const Case c : {Case{ePartnerType::Cat, true, ePartnerType::Mammalia},
                         Case{ePartnerType::Owl, true, ePartnerType::Bird},
                         Case{ePartnerType::Scorpion, true, ePartnerType::Insect},
                         Case{ePartnerType::Seahorse, true, ePartnerType::Fish},
                         Case{ePartnerType::Ghost, false, ePartnerType::End},
                         Case{ePartnerType::Skeleton, false, ePartnerType::End}})
    {
        // Starts at a value that none of the rows expects, which shows that the function writes
        // the group in each case and sets it to End when there is none.
        ePartnerType group = ePartnerType::Raven;
        EXPECT_EQ(UPartnerRectUI_Detail::IsAncestryExist_Out_Text(c.type, group), c.has);
        EXPECT_EQ(group, c.group);
    }
}

} // namespace
