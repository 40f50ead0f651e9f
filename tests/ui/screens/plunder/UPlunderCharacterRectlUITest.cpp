/*
 * Tests the panel that assigns a character to a plunder building, reached through the building's
 * row and its detail panel. The fixture prepares the buildings and characters before opening the
 * screen, then the tests select a tile and press one button that either assigns or releases.
 * Results are read from the saved character array, the building elements, the reward cycle and the
 * texts of the detail panel. A character works in one building at a time, so assigning it
 * elsewhere must change two buildings.
 */
#include "ui/screens/content/plunder/UPlunderCharacterRectlUI.h"

#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "data/PlunderTable.h"
#include "engine/ui/Image.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/plunder/UPlunderCharacterElementUI.h"
#include "ui/screens/content/plunder/UPlunderDetailUI.h"
#include "ui/screens/plunder/PlunderFixture.h"

#include <gtest/gtest.h>

namespace
{

// Buildings 3 and 5 built (plunder level 40); character 2 owned and at work in building 3,
// character 7 not owned.
class UPlunderCharacterRectlUITest : public testing_support::PlunderFixture
{
protected:
    // The plunder level and the owned characters are set first, then the buildings, then the
    // assignment, which recomputes its building. The screen opens last so that it shows the
    // finished state.
    UPlunderCharacterRectlUITest()
    {
        Data().SetPlunderPlayerLevel(40);
        Data().CharacterLevelDictionary().insert_or_assign("2", 30);
        Data().CharacterLevelDictionary().erase("7");
        Build(3, 1);
        Build(5, 1);
        Assign(3, 2);
        OpenPlunder();
    }
    // The assertions return from this helper only, not from the test that called it. It expects
    // the plunder screen to be open with no detail panel in the way.
    void OpenAssignment(int building)
    {
        ASSERT_TRUE(driver.Click(Row(building, "BGButton")));
        ASSERT_TRUE(driver.Click(Detail("CharacterRect")));
        ASSERT_TRUE(Plunder().Detail().CharacterSelect().IsActive());
    }
    // Closes from the inside out, the selection panel before the detail panel behind it, then runs
    // some frames before another building is opened.
    void CloseAssignment()
    {
        ASSERT_TRUE(driver.Click(Select("SelectRect/Btn_Exit")));
        ASSERT_TRUE(driver.Click(Detail("Btn_Exit")));
        Frames(20);
    }
    static std::string Select(const std::string& path) { return Detail("CharacterSelectRect/" + path); }
    // With no path this is the tile itself, the object to click; a path leads to one of its
    // children.
    static std::string Tile(std::int64_t character, const std::string& path = "")
    {
        const std::string tile =
            Select("SelectRect/Scroll View/Viewport/Content/Character" + std::to_string(character));
        return path.empty() ? tile : tile + "/" + path;
    }
    // Buildings count from 1 and the array from 0, so building 5 is index 4. A value of 0 means
    // nobody works there.
    std::int64_t At(int building) const
    {
        return Data().PlunderCharacters()[static_cast<std::size_t>(building - 1)];
    }
    // The same button assigns or releases, and its label is how the tests tell which one a click
    // would do.
    std::string EquipLabel() const { return driver.Text(Select("SelectRect/Btn_Equip")); }
};

TEST_F(UPlunderCharacterRectlUITest, AssigningACharacterTakesItFromItsBuildingAndBothAreRecomputed)
{
    // Elements count from 0, so Element(2) is building 3. It must be invadable now, or the later
    // check that it stopped would prove nothing.
    ASSERT_TRUE(Plunder().Element(2).IsInvadable());
    // Taken while building 5 has no character, to compare with the cycle after the assignment.
    const double before = Model().GetRewardCycle(5);
    OpenAssignment(5);
    EXPECT_TRUE(driver.IsVisible(Tile(2, "Border/InvasionStateText"))) << "it works at building 3";
    ASSERT_TRUE(driver.Click(Tile(2)));
    EXPECT_EQ(EquipLabel(), LocalizingManager::GetLocalizing(UPlunderCharacterRectlUI::kAssignKey));
    ASSERT_TRUE(driver.Click(Select("SelectRect/Btn_Equip")));
    EXPECT_EQ(At(5), 2);
    EXPECT_EQ(At(3), 0);
    EXPECT_EQ(EquipLabel(), LocalizingManager::GetLocalizing(UPlunderCharacterRectlUI::kReleaseKey));
    EXPECT_NE(Model().GetRewardCycle(5), before) << "building 5 counts its new character";
    EXPECT_FALSE(Plunder().Element(2).IsInvadable()) << "building 3 stops at once";
    EXPECT_TRUE(Plunder().Element(4).IsInvadable());
    EXPECT_EQ(driver.Text(Detail("RecommendRect/CharacterLine/Verdict")),
              LocalizingManager::GetLocalizing(UPlunderDetailUI::kAssignedKey))
        << "the detail follows";
}

// Character 2 is selected in its own building, so the button offers release, which leaves 0 in the
// array and stops the building. The selection outlives both the release and the closing of the
// panels.
TEST_F(UPlunderCharacterRectlUITest, TheBuildingsOwnCharacterIsReleasedAndTheSelectionSurvivesClosing)
{
    OpenAssignment(3);
    ASSERT_TRUE(driver.Click(Tile(2)));
    EXPECT_EQ(EquipLabel(), LocalizingManager::GetLocalizing(UPlunderCharacterRectlUI::kReleaseKey));
    ASSERT_TRUE(driver.Click(Select("SelectRect/Btn_Equip")));
    EXPECT_EQ(At(3), 0);
    EXPECT_FALSE(Plunder().Element(2).IsInvadable());
    CloseAssignment();

    // Another building: the same character is still selected and can be assigned there.
    OpenAssignment(5);
    // No tile is clicked this time: the mark and the enabled button come from the selection made
    // at building 3. The label is now assign, since the character no longer works anywhere.
    EXPECT_TRUE(driver.IsVisible(Tile(2, "SelectingUI")));
    EXPECT_EQ(EquipLabel(), LocalizingManager::GetLocalizing(UPlunderCharacterRectlUI::kAssignKey));
    ASSERT_TRUE(driver.Click(Select("SelectRect/Btn_Equip")));
    EXPECT_EQ(At(5), 2);
}

// Character 7 was erased from the owned levels by the fixture, so its tile is disabled and refuses
// clicks. With no other tile clicked, the equip button stays disabled as well.
TEST_F(UPlunderCharacterRectlUITest, ACharacterNotOwnedCannotBeChosenAndTypesShowTheirIcon)
{
    OpenAssignment(5);
    EXPECT_TRUE(driver.IsVisible(Tile(7, "DisabledBG")));
    EXPECT_EQ(driver.Text(Tile(7, "Border/InvasionStateText")),
              LocalizingManager::GetLocalizing(UPlunderCharacterElementUI::kNotOwnedKey));
    EXPECT_FALSE(driver.CanClick(Tile(7)));
    EXPECT_FALSE(driver.IsInteractable(Select("SelectRect/Btn_Equip"))) << "nothing chosen yet";

    const Data::PlunderData& building = *DataManager::Get<PlunderTable>().Item(5);
    const UPlunderCharacterRectlUI& panel = Plunder().Detail().CharacterSelect();
    // Goes through the tiles whether owned or not: the icon depends only on whether the
    // character's bonus type equals that of building 5, with the normal icon for a match and the
    // disabled one otherwise.
    for (std::size_t i = 0; i < panel.TileCount(); ++i)
    {
        const std::int64_t character = panel.Tile(i).CharacterIndex();
        const ePlunderBonusType type = DataManager::Get<CharacterTable>().Item(character)->BonusType;
        const std::string expected =
            ResultAssets::Sprite(type == building.BonusType ? PlunderTable::GetIconPath(type)
                                                            : PlunderTable::GetDisabledIconPath(type));
        EXPECT_EQ(driver.Find(Tile(character, "TypeIcon"))->GetComponent<engine::ui::Image>()->sprite(),
                  expected)
            << character;
    }
}

} // namespace
