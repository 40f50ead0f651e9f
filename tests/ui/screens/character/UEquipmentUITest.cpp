/*
 * Drives the weapon and armor screens by simulated taps and checks what reaches the player data,
 * the texts, the visible objects and the sounds. The constructor leaves a save with hero 1 and
 * cleared equipment; tests that need items add them before they open the menu. OpenWeapons leads
 * from the menu to the weapon screen and empties the sound log, so later sound checks see just
 * what follows. The path helpers nest: Weapon, Armor and Cell go through Tab, and Tab goes through
 * Safe.
 */
#include "ui/screens/character/UEquipmentUI.h"

#include "core/ClientConst.h"
#include "engine/ui/Image.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/character/CharacterScreenFixture.h"
#include "ui/screens/character/UInformationUI.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace
{
using Screen = UEquipmentUI;

class UEquipmentUITest : public testing_support::CharacterScreenFixture
{
protected:
    // The cleared equipment is a precondition of the tests that expect an empty armor slot or that
    // give auto-equip an item to take.
    UEquipmentUITest()
    {
        Own(1, 10);
        Player::Data().SetMainCharacter(1);
        ClearEquipment();
    }
    // An empty path is valid: it addresses InformationRect itself, with the trailing slash kept.
    static std::string Tab(std::string_view path)
    {
        return Safe("UMainUI/CharacterRect/InformationRect/" + std::string(path));
    }
    static std::string Weapon(std::string_view path) { return Tab("WeaponRect/" + std::string(path)); }
    static std::string Armor(std::string_view path) { return Tab("ArmorRect/" + std::string(path)); }
    // Takes the cell's name from the screen's own CellName, so the tests follow its naming; the
    // index is the item index, not a position in the list.
    static std::string Cell(const std::string& screen, std::int64_t index)
    {
        return Tab(screen + "/InventoryRect/Viewport/Content/" + Screen::CellName(index));
    }
    UInformationUI& Info() { return *driver.Find(Tab(""))->GetComponent<UInformationUI>(); }
    Screen& WeaponScreen() { return *driver.Find(Tab("WeaponRect"))->GetComponent<Screen>(); }
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves just this helper, and
    // the calling test goes on.
    void OpenWeapons()
    {
        ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
        Frames(1);
        ASSERT_TRUE(driver.Click(Tab(UInformationUI::kWeaponPath)));
        Frames(1);
        ASSERT_TRUE(driver.IsVisible(Tab("WeaponRect")));
        sounds.played.clear();
    }
    // Reads the icon on the profile's weapon button, not one on the weapon screen, so it shows
    // whether the host was redrawn.
    std::string WeaponIcon()
    {
        return driver.Find(Tab(std::string(UInformationUI::kWeaponPath) + "/Img_Icon"))
            ->GetComponent<engine::ui::Image>()
            ->sprite();
    }
};

// With 3 equipped and 12 owned, auto-equip takes 12 and its button goes dead because nothing
// higher is left. Equipping 3 by hand makes 12 an improvement again, so the button comes back.
TEST_F(UEquipmentUITest, AutoEquipTakesTheHighestOwnedWeaponAndThenWaitsForAManualEquip)
{
    OwnItem(3, 1);
    OwnItem(12, 1);
    Player::Data().SetEquipWeapon(3);
    OpenWeapons();
    EXPECT_EQ(WeaponScreen().FocusIndex(), 3);
    ASSERT_TRUE(driver.Click(Weapon(Screen::kAutoPath)));
    EXPECT_EQ(Player::Data().EquipWeapon(), 12);
    EXPECT_EQ(WeaponScreen().FocusIndex(), 12);
    EXPECT_FALSE(driver.CanClick(Weapon(Screen::kAutoPath)));

    ASSERT_TRUE(driver.Click(Cell("WeaponRect", 3)));
    ASSERT_TRUE(driver.Click(Weapon(Screen::kEquipPath)));
    EXPECT_EQ(Player::Data().EquipWeapon(), 3);
    EXPECT_TRUE(driver.CanClick(Weapon(Screen::kAutoPath)));
}

TEST_F(UEquipmentUITest, AutoEquipReachesEveryItemOfItsKind)
{
    // The last weapon of the table is taken; an armor, or an index without a row, never is.
    OwnItem(3, 1);
    // Weapons use the indices 1 to 14, so this is the upper end of the range.
    OwnItem(14, 1);
    // 60 lies between the weapon and armor ranges and 110 lies among the armors, 101 to 114. Both
    // exceed 14, so a choice by highest owned index alone would fail here.
    OwnItem(60, 1);
    OwnItem(110, 1);
    OpenWeapons();
    ASSERT_TRUE(driver.Click(Weapon(Screen::kAutoPath)));
    EXPECT_EQ(Player::Data().EquipWeapon(), 14);
    // The owned armor 110 must not slip into the armor slot through the weapon screen's button.
    EXPECT_EQ(Player::Data().EquipArmor(), 0);
}

TEST_F(UEquipmentUITest, TheFocusShowsLevelCopiesAndTheEquipState)
{
    // The arguments after the index are the level and the spare copies: level 2 with 1 copy is
    // read back below as "Lv.2" and "1/...".
    OwnItem(3, 2, 1);
    OwnItem(12, 100);
    Player::Data().SetEquipWeapon(3);
    OpenWeapons();
    EXPECT_EQ(driver.Text(Weapon("FocusInfoRect/Text_Level")), "Lv.2");
    // The requirement is looked up by the current level, hence element 2 for a level 2 weapon.
    EXPECT_EQ(driver.Text(Weapon("FocusInfoRect/Text_Exp")),
              fmt::format("1/{}", ClientConst::RequireSummonItemLevelEXP()[2]));
    // Weapon 3 has the focus on opening and is already equipped, so there is nothing to equip.
    EXPECT_FALSE(driver.CanClick(Weapon(Screen::kEquipPath)));
    ASSERT_TRUE(driver.Click(Cell("WeaponRect", 12)));
    // At level 100 the copies counter gives way to a localized text.
    EXPECT_EQ(driver.Text(Weapon("FocusInfoRect/Text_Exp")), LocalizingManager::GetLocalizing(2045));
    EXPECT_TRUE(driver.CanClick(Weapon(Screen::kEquipPath)));
    EXPECT_TRUE(driver.Find(Cell("WeaponRect", 9) + "/Img_Lock")->activeSelf()) << "not owned";
    ASSERT_TRUE(driver.Click(Cell("WeaponRect", 9)));
    // A weapon that is not owned can still take the focus; it reads as level 1 but cannot be
    // equipped.
    EXPECT_EQ(driver.Text(Weapon("FocusInfoRect/Text_Level")), "Lv.1");
    EXPECT_FALSE(driver.CanClick(Weapon(Screen::kEquipPath)));
}

// Every weapon's and armor's name, grade, level and both effects at the top level show whole in
// every language, measured with the game's fonts, and so does the equipped tag of the focus.
TEST_F(UEquipmentUITest, TheFocusDrawsEveryTextWholeInEveryLanguage)
{
    // Stays alive to the end of the test, so all the measurements below use these fonts.
    testing_support::RealFonts fonts;
    for (std::int64_t i = 1; i <= 14; ++i)
    {
        OwnItem(i, 100);
        OwnItem(100 + i, 100);
    }
    // One equipped item on each screen, so that the equipped tag has a place to appear in both
    // passes.
    Player::Data().SetEquipWeapon(3);
    Player::Data().SetEquipArmor(101);
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    const char* texts[] = {"Text_Name",   "Text_Grade",    "Text_Level",   "OwnBG1/Text",
                           "OwnBG2/Text", "EquipBG1/Text", "EquipBG2/Text"};
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        // Set before the screen is opened and the cells are tapped, so the texts are filled in
        // this language.
        language = lang;
        for (const auto& [button, screen, first] : {std::tuple{UInformationUI::kWeaponPath, "WeaponRect", 1},
                                                    std::tuple{UInformationUI::kArmorPath, "ArmorRect", 101}})
        {
            ASSERT_TRUE(driver.Click(Tab(button)));
            for (std::int64_t i = first; i < first + 14; ++i)
            {
                ASSERT_TRUE(driver.Click(Cell(screen, i)));
                const std::string focus = Tab(std::string(screen) + "/FocusInfoRect/");
                for (const char* text : texts)
                    EXPECT_TRUE(driver.DrawsWhole(focus + text)) << "item " << i << " language " << int(lang);
                // The tag is measured just on the two items equipped above.
                if (i == 3 || i == 101)
                {
                    EXPECT_TRUE(driver.DrawsWhole(focus + "Btn_Grade/EquipRect/Text"));
                }
            }
            // Back returns to the profile, where the next pass finds its button.
            ASSERT_TRUE(driver.Click(Tab(std::string(screen) + "/" + std::string(Screen::kBackPath))));
        }
    }
}

TEST_F(UEquipmentUITest, LevelUpAllShowsTheUpgradeResult)
{
    OwnItem(3, 1, 50);
    Player::Data().SetEquipWeapon(3);
    OpenWeapons();
    ASSERT_TRUE(driver.Click(Weapon(Screen::kUpgradeAllPath)));
    // The level reached depends on the requirement table, so the test asks only for a rise from
    // level 1. The dictionary is keyed by the index as a string.
    EXPECT_GT(Player::Data().EquipmentLevelDictionary().at("3"), 1);
    Frames(1);
    EXPECT_TRUE(driver.IsVisible(Safe("UResultUI/UpgradeResult")));
    EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), 20019), sounds.played.end());
}

TEST_F(UEquipmentUITest, BackClosesTheScreenAndRedrawsTheHostsIcon)
{
    OwnItem(3, 1);
    OwnItem(12, 1);
    Player::Data().SetEquipWeapon(3);
    OpenWeapons();
    // Taken before auto-equip swaps 3 for 12, so the comparison after Back proves a redraw.
    const std::string before = WeaponIcon();
    ASSERT_TRUE(driver.Click(Weapon(Screen::kAutoPath)));
    ASSERT_TRUE(driver.Click(Weapon(Screen::kBackPath)));
    EXPECT_EQ(Info().SubUI(), UInformationUI::eSubUI::None);
    EXPECT_FALSE(driver.IsVisible(Tab("WeaponRect")));
    EXPECT_NE(WeaponIcon(), before);
    EXPECT_EQ(Info().SubUI(), UInformationUI::eSubUI::None);
}

TEST_F(UEquipmentUITest, ExitClosesTheMenuWithoutAStrayCloseSoundOnTheNextOpening)
{
    OpenWeapons();
    ASSERT_TRUE(driver.Click(Weapon(Screen::kExitPath)));
    EXPECT_FALSE(driver.IsVisible(Tab("")));
    // Drops the sounds of the closing itself; a Close sound counted below can then come only from
    // the reopening.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    Frames(1);
    EXPECT_TRUE(driver.IsVisible(Tab("")));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), UISound::Close), 0);
}

} // namespace

// The profile's weapon and armor buttons carry the red dots of their screens; the auto-equip
// button carries the "better item" one and its tap clears it on both.
TEST_F(UEquipmentUITest, RedDotsFollowTheirFeaturesAndAutoEquipClearsItsOwn)
{
    // One row per screen: its button on the profile, its two attention kinds and an item of its
    // kind to own.
    struct Case
    {
        std::string_view profileButton;
        std::string screen;
        eAttentionType kind;
        eAttentionType better;
        std::int64_t copy;
    };
    for (const Case& c : {Case{UInformationUI::kWeaponPath, "WeaponRect", eAttentionType::Weapon,
                               eAttentionType::WeaponAuto, 12},
                          Case{UInformationUI::kArmorPath, "ArmorRect", eAttentionType::Armor,
                               eAttentionType::ArmorAuto, 105}})
    {
        SCOPED_TRACE(c.screen);
        // With that slot empty, this one copy gives auto-equip something to take, which keeps its
        // button tappable later.
        OwnItem(c.copy, 1);
        const std::string profileDot = Tab(std::string(c.profileButton) + "/Img_Attention");
        const std::string autoDot = Tab(c.screen + "/" + std::string(Screen::kAutoPath) + "/Img_Attention");
        ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
        Frames(1);
        UIManager& ui = UIManager::Instance();
        ui.RaiseAttention(c.kind, true);
        EXPECT_TRUE(driver.IsVisible(profileDot));
        ui.RaiseAttention(c.kind, false);
        EXPECT_FALSE(driver.IsVisible(profileDot));

        // The profile dot answers to either kind: it was just dark with the first one lowered, and
        // the "better" one alone lights it again.
        ui.RaiseAttention(c.better, true);
        EXPECT_TRUE(driver.IsVisible(profileDot));
        ASSERT_TRUE(driver.Click(Tab(c.profileButton)));
        Frames(1);
        EXPECT_TRUE(driver.IsVisible(autoDot));
        ASSERT_TRUE(driver.Click(Tab(c.screen + "/" + std::string(Screen::kAutoPath))));
        EXPECT_FALSE(driver.IsVisible(autoDot));
        ASSERT_TRUE(driver.Click(Tab(c.screen + "/" + std::string(Screen::kBackPath))));
        Frames(1);
        // The tap on auto-equip cleared the flag itself, so the profile's dot is gone too, not
        // just the one on the button.
        EXPECT_FALSE(driver.IsVisible(profileDot));
        // The next pass starts by opening the menu again, so it has to be closed first.
        ASSERT_TRUE(driver.Click(Tab(UInformationUI::kExitPath)));
        Frames(30);
    }
}
