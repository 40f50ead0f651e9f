/*
 * Plays through the relic tab: drawing relics for credits, enhancing and equipping them in the
 * detail view, and looking them up in the guide. The tests prepare owned relics, the equipped
 * relic and the credits in the save, open the tab and click. Where a draw must be predictable, its
 * two random sources are replaced through the open screen. Relics come in kinds of four with
 * consecutive indexes, and entry 0 of the selection array holds the equipped relic of the first
 * kind, or 0 for none. Results are read from the save, the recorded sounds and commits, and the
 * widgets.
 */
#include "ui/screens/character/URelicRectUI.h"

#include "battle/BattleComponents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/presentation/CameraManager.h"
#include "battle/skills/BaseSkill.h"
#include "data/LocalizingManager.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Label.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/character/URelicGuide_itemsUI.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{

using testing_support::CharacterPanelFixture;

class URelicRectUITest : public CharacterPanelFixture
{
protected:
    static std::string Tab(const std::string& path) { return Panel("CharacterRect/RelicRect/" + path); }
    static std::string Detail(const std::string& path) { return Tab("DetailRect/" + path); }
    static std::string Buttons(const std::string& button)
    {
        return Detail("ItemDetailRect/ButtonsRect/" + button);
    }
    // Positions count from 0 while the widgets are named from 1, so Bottom(2, "Slot") is the slot
    // of Item_3, which for the first kind is relic 3.
    static std::string Bottom(int position, const std::string& part)
    {
        return Detail("ItemsListRect/ItemsRect/Item_" + std::to_string(position + 1) + "/" + part);
    }
    // The type counts from 1 but the position from 0: Card(1, 1) is Card_2 of Section_1, which
    // shows relic 2.
    static std::string Card(int type, int position)
    {
        return Tab("GuideRect/InfoRect/Scroll View/Viewport/Content/Section_" + std::to_string(type) +
                   "/ElementsGroup/Card_" + std::to_string(position + 1));
    }
    // Adds relics or overwrites their levels, and leaves the other entries of the save in place.
    static void Own(std::initializer_list<std::pair<std::int64_t, std::int64_t>> relics)
    {
        for (const auto& [index, level] : relics)
            Save().RelicLevelDictionary().insert_or_assign(std::to_string(index), level);
    }
    // Works for owned relics alone: at() throws when the relic has no entry.
    static std::int64_t Level(std::int64_t index)
    {
        return Save().RelicLevelDictionary().at(std::to_string(index));
    }
    // The price of leaving the given level, so Cost(type, 99) pays for the step from 99 to 100.
    static double Cost(eRelicType type, std::int64_t level)
    {
        return DataManager::Get<RelicEnhanceTable>().GetEnhanceData(type, level)->EnhanceCost;
    }
    URelicRectUI& Screen() const { return *driver.Find(Tab(""))->GetComponent<URelicRectUI>(); }
    ::testing::AssertionResult OpenTab()
    {
        Open();
        if (const auto opened = driver.Click(Menu("Btn_Character")); !opened)
            return opened;
        return driver.Click(Panel("CharacterRect/Btn_Relic"));
    }
};

TEST_F(URelicRectUITest, TheFirstDrawCostsTenAndGivesRelicOneWhateverTheRoll)
{
    Save().SetSchoolCredit(25);
    ASSERT_TRUE(OpenTab());
    EXPECT_EQ(driver.Text(Tab("ButtonsRect/Btn_FindRelics/Img_PointFrame/Text_GemText")), "10");
    // The first function rolls the kind, the second picks within it. These values would lead a
    // later draw elsewhere, so getting relic 1 shows that the first draw ignores them. They are
    // set after OpenTab() because the processor is reached through the screen.
    Screen().DrawProcessor().SetRolls({[] { return 0.999f; }, [](int) { return 3; }});
    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_FindRelics")));
    EXPECT_TRUE(Played(20021));
    EXPECT_TRUE(driver.IsVisible(Results("RelicResult")));
    EXPECT_EQ(Save().SchoolCredit(), 15);
    ASSERT_EQ(Save().RelicLevelDictionary().size(), 1u);
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Save().SelectRelicArray()[0], 0) << "a drawn relic is not equipped";
    EXPECT_FALSE(network.commits.empty());
    // The result window is closed first, so that the tab behind it is what gets read next.
    ASSERT_TRUE(driver.Click(Results("RelicResult/Btn_Exit")));
    // Relics found out of all there are: seven kinds of four make 28.
    EXPECT_EQ(driver.Text(Tab("RelicInfoRect/Txt_Subject/Txt_FoundRelicValue")), "1/28");
    EXPECT_EQ(driver.Text(Tab("RelicInfoRect/Img_PointFrame/Text_GemText")), "15");
}

TEST_F(URelicRectUITest, LaterDrawsFollowTheirRollsAndFallBackToTheLowestMissingKind)
{
    // Each row: the relics owned, the roll of the kind and the pick within it, and the relic drawn.
    // Kind k holds relics 4k-3 .. 4k.
    struct Case
    {
        const char* name;
        std::initializer_list<std::pair<std::int64_t, std::int64_t>> owned;
        // Ranges over 0 to 1 with both ends tried, because 1.0 takes a path of its own: back to
        // the highest owned kind.
        float roll;
        // Counts from 0 among the relics of the kind that are not owned yet, not among all four.
        // With relic 1 owned, pick 0 of kind 1 is relic 2.
        int pick;
        std::int64_t drawn;
    };
    // With relics 1 and 5 owned the highest kind is 2. A roll of 0.89 goes to kind 3, relics 9 to
    // 12, where pick 1 is relic 10; 0.99 goes to kind 4, where pick 0 is 13. At 1.0 kind 2 is
    // used, with 6, 7 and 8 left, so pick 2 is 8. Relic 25 is in kind 7, the last one, so a step
    // above it falls back to kind 1.
    const Case cases[] = {
        {"roll 0: the standard kinds up to the highest owned, kind 1 or 2 here; pick 0 of kind 1",
         {{1, 1}, {5, 1}},
         0.0f,
         0,
         2},
        {"roll 0.89: one kind above the highest owned", {{1, 1}, {5, 1}}, 0.89f, 1, 10},
        {"roll 0.99: two kinds above", {{1, 1}, {5, 1}}, 0.99f, 0, 13},
        {"the top of the range: the highest owned kind itself", {{1, 1}, {5, 1}}, 1.0f, 2, 8},
        {"one kind above the last kind: the lowest missing kind", {{25, 1}}, 0.89f, 0, 1},
        {"two kinds above the last kind: the lowest missing kind", {{25, 1}}, 0.99f, 0, 1},
        {"standard with every kind up to the highest complete: the lowest missing kind",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
         0.0f,
         1,
         6},
        {"the top of the range with the highest kind complete: the lowest missing kind",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
         1.0f,
         0,
         5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        // Far more than a draw costs, so that the price has no say in which relic comes out.
        Save().SetSchoolCredit(1e9);
        ASSERT_TRUE(OpenTab());
        const std::size_t before = Save().RelicLevelDictionary().size();
        // The pick ignores the count it is handed, so each row must give a value that fits the
        // relics still left in its kind.
        Screen().DrawProcessor().SetRolls({[r = c.roll] { return r; }, [p = c.pick](int) { return p; }});
        ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_FindRelics")));
        // The size is checked as well as the key, since a draw that handed out a relic already
        // owned would leave it unchanged.
        ASSERT_EQ(Save().RelicLevelDictionary().size(), before + 1) << "never an empty pick";
        EXPECT_TRUE(Save().RelicLevelDictionary().contains(std::to_string(c.drawn)));
        // Each row opens the game anew, so the one before it has to be taken down first.
        TearDownGame();
    }
}

TEST_F(URelicRectUITest, WithoutTheCreditsTheDrawIsRefusedAndNothingIsPaid)
{
    // Owning a relic keeps this from being the first draw, which has its own rule.
    Own({{1, 1}});
    Save().SetSchoolCredit(5);
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_FindRelics")));
    EXPECT_TRUE(Played(20008));
    EXPECT_EQ(Save().SchoolCredit(), 5);
    EXPECT_EQ(Save().RelicLevelDictionary().size(), 1u);
    EXPECT_FALSE(driver.IsVisible(Results("RelicResult")));
}

TEST_F(URelicRectUITest, EnhancingToTheTopLevelSwapsInTheMaxButtonAndTheExactBalanceLeavesNothing)
{
    // One level below the top of 100, so a single enhance reaches it.
    Own({{1, 99}});
    Save().SelectRelicArray()[0] = 1;
    const double cost = Cost(eRelicType::broomstick, 99);
    Save().SetSchoolCredit(cost);
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_1/BGButton")));
    ASSERT_TRUE(driver.IsVisible(Detail("ItemDetailRect")));
    EXPECT_TRUE(driver.IsVisible(Buttons("Btn_Reinforce")));
    EXPECT_FALSE(driver.IsVisible(Buttons("Btn_MaxLevel")));
    // Commits made while opening are dropped, so the value of 1.5 checked at the end comes from
    // the enhance.
    network.commits.clear();

    ASSERT_TRUE(driver.Click(Buttons("Btn_Reinforce")));
    EXPECT_EQ(Level(1), 100);
    EXPECT_EQ(Save().SchoolCredit(), 0) << "a cost equal to the balance is payable";
    EXPECT_TRUE(Played(20001));
    EXPECT_FALSE(driver.IsVisible(Buttons("Btn_Reinforce")));
    EXPECT_TRUE(driver.IsVisible(Buttons("Btn_MaxLevel")));
    EXPECT_EQ(driver.Text(Buttons("Btn_MaxLevel/Text")), LocalizingManager::GetLocalizing(247));
    EXPECT_EQ(driver.Text(Detail("ItemDetailRect/RelicElement/Txt_Level")), "Lv 100");
    ASSERT_FALSE(network.commits.empty());
    EXPECT_FLOAT_EQ(network.commits.back(), 1.5f);
}

// The detail's balance reads as the tab's does: whole credits, no ".0".
TEST_F(URelicRectUITest, TheDetailShowsTheCreditsAsTheTabDoes)
{
    // Below 1000 the number is shown whole; 2500 is shown in thousands with two decimals and the
    // letter A.
    const std::pair<double, const char*> cases[] = {{160, "160"}, {7, "7"}, {2500, "2.50A"}};
    Own({{1, 5}});
    Save().SelectRelicArray()[0] = 1;
    Save().SetSchoolCredit(160);
    ASSERT_TRUE(OpenTab());
    EXPECT_EQ(driver.Text(Tab("RelicInfoRect/Img_PointFrame/Text_GemText")), "160");
    for (const auto& [credits, shown] : cases)
    {
        // The balance is changed behind the screen's back while the detail is closed, so the new
        // number must be read from the save when the detail opens.
        Save().SetSchoolCredit(credits);
        ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_1/BGButton")));
        ASSERT_TRUE(driver.IsVisible(Detail("ItemDetailRect")));
        EXPECT_EQ(driver.Text(Detail("ItemDetailRect/OwnAssetRect/Img_PointFrame/Text_GemText")), shown);
        // Closing the detail brings back the relic button that the next pass clicks.
        ASSERT_TRUE(driver.Click(Detail("ItemsListRect/Btn_Exit")));
    }
}

TEST_F(URelicRectUITest, AnEnhanceShortOfCreditsChangesNothing)
{
    Own({{2, 10}});
    // One credit short, the closest balance that must still be refused.
    Save().SetSchoolCredit(Cost(eRelicType::broomstick, 10) - 1);
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_1/BGButton")));
    EXPECT_TRUE(driver.IsVisible(Buttons("Btn_NotExist")))
        << "with none equipped it opens on the kind's first relic";
    // The detail has opened on relic 1, which is not owned, so relic 2 at position 1 has to be
    // selected before it can be enhanced.
    ASSERT_TRUE(driver.Click(Bottom(1, "Slot")));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Reinforce")));
    EXPECT_TRUE(Played(20011));
    EXPECT_EQ(Level(2), 10);
    EXPECT_EQ(Save().SchoolCredit(), Cost(eRelicType::broomstick, 10) - 1);
}

TEST_F(URelicRectUITest, EquipMovesTheMarksToTheNewRelicAndKeepsTheOldOneOwned)
{
    // Both relics belong to the first kind, at positions 0 and 2, so they compete for the same
    // entry of the selection.
    Own({{1, 7}, {3, 2}});
    Save().SelectRelicArray()[0] = 1;
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_1/BGButton")));
    EXPECT_EQ(driver.Text(Detail("ItemDetailRect/RelicElement/Txt_Level")), "Lv 7")
        << "opens on the equipped relic";
    EXPECT_TRUE(driver.IsVisible(Bottom(0, "EquippedBG")));
    EXPECT_TRUE(driver.IsVisible(Bottom(0, "Check")));
    EXPECT_FALSE(driver.IsVisible(Bottom(2, "Check")));

    ASSERT_TRUE(driver.Click(Bottom(2, "Slot")));
    // The same button carries both states: text 2044 while the selected relic can be equipped,
    // text 1023 once it is the equipped one.
    EXPECT_EQ(driver.Text(Buttons("Btn_Equip/EquipText")), LocalizingManager::GetLocalizing(2044));
    network.commits.clear();
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    EXPECT_EQ(Save().SelectRelicArray()[0], 3);
    EXPECT_EQ(Level(1), 7) << "the relic taken out stays owned at its level";
    EXPECT_EQ(driver.Text(Buttons("Btn_Equip/EquipText")), LocalizingManager::GetLocalizing(1023));
    EXPECT_TRUE(driver.IsVisible(Bottom(2, "EquippedBG")));
    EXPECT_TRUE(driver.IsVisible(Bottom(2, "Check")));
    EXPECT_FALSE(driver.IsVisible(Bottom(0, "EquippedBG")));
    EXPECT_FALSE(driver.IsVisible(Bottom(0, "Check")));
    EXPECT_FALSE(network.commits.empty());
    // The tab's own button has followed from level 7 to level 2 without the tab being reopened.
    EXPECT_EQ(driver.Text(Tab("ElementsItemsRect/Relic_1/BGButton/Txt_Level")), "Lv 2");
}

TEST_F(URelicRectUITest, EquipStartsTheRelicsSkillOverOnTheHeroAndSkipsItWithoutOne)
{
    // Relic 1 casts a battle skill; relic 2 is equipped first.
    Own({{1, 1}, {2, 1}});
    // Starting with relic 2 equipped makes the later equip of relic 1 a real change.
    Save().SelectRelicArray()[0] = 2;
    RegisterBattleComponents();
    CameraManager::Instance();
    auto spawn = ActorManager::Instance().SpawnCharacter<Character>(1, {});
    // The character may not be there right after the call, so up to five frames are given for it
    // to load; a failed spawn is then caught by the null check below.
    for (int i = 0; i < 5 && !spawn->IsValid(); ++i)
        Frames(1);
    Character* hero = spawn->GetInstance();
    ASSERT_NE(hero, nullptr);
    Player::SetPlayerCharacter(hero);
    BaseSkill* skill = BaseSkill::Of(DataManager::Get<RelicTable>().GetSkillData(1));
    ASSERT_NE(skill, nullptr);
    // Its cooldown has run out.
    skill->Reset(true, *hero);
    // Without a cooldown time above 0 here, the 0 expected after the equip would prove nothing.
    ASSERT_GT(skill->ElapsedCoolTime(), 0.0f);

    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_1/BGButton")));
    ASSERT_TRUE(driver.Click(Bottom(0, "Slot")));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    EXPECT_EQ(Save().SelectRelicArray()[0], 1);
    EXPECT_EQ(skill->ElapsedCoolTime(), 0.0f) << "its cooldown starts over";
    EXPECT_EQ(skill->Owner(), hero);

    // Between stages there is no hero: the equip goes through without the reset.
    Player::SetPlayerCharacter(nullptr);
    // Relic 1 is already equipped, so relic 2 goes in first; equipping relic 1 again then runs the
    // skill's path with no hero set.
    ASSERT_TRUE(driver.Click(Bottom(1, "Slot")));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    ASSERT_TRUE(driver.Click(Bottom(0, "Slot")));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    EXPECT_EQ(Save().SelectRelicArray()[0], 1);
}

TEST_F(URelicRectUITest, AKindWithNoRelicOwnedNeverOpensItsDetail)
{
    ASSERT_TRUE(OpenTab());
    // The save has no relics, so the click on the second kind must end in the refusal sound and an
    // empty level text.
    ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_2/BGButton")));
    EXPECT_TRUE(Played(20008));
    EXPECT_FALSE(driver.IsVisible(Detail("ItemDetailRect")));
    EXPECT_EQ(driver.Text(Tab("ElementsItemsRect/Relic_2/BGButton/Txt_Level")), "");
}

TEST_F(URelicRectUITest, TheGuideCardsShowEquippedOwnedAndMissingRelics)
{
    Own({{1, 3}, {2, 5}});
    Save().SelectRelicArray()[0] = 2;
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_Guide")));
    // The section is opened by its title before the marks and texts of its cards are checked for
    // visibility.
    ASSERT_TRUE(driver.Click(Tab("GuideRect/InfoRect/Scroll View/Viewport/Content/Section_1/TitleImage")));
    EXPECT_TRUE(Played(20003));
    // Looks the card up on each call, so it can be used again after the guide has been closed and
    // reopened.
    const auto state = [&](int position)
    { return driver.Find(Card(1, position))->GetComponent<URelicGuide_itemsUI>()->State(); };
    // State 0 is equipped, 1 is owned but not equipped and 2 is not owned. Relic 2 is the equipped
    // one and sits at position 1.
    EXPECT_EQ(state(1), 0);
    EXPECT_EQ(state(0), 1);
    EXPECT_EQ(state(2), 2);
    EXPECT_TRUE(driver.IsVisible(Card(1, 1) + "/Check"));
    EXPECT_FALSE(driver.IsVisible(Card(1, 0) + "/Check"));
    EXPECT_FALSE(driver.IsVisible(Card(1, 2) + "/Check"));
    // The guide writes the level with a dot, "Lv.3", unlike the tab and the detail, which write
    // "Lv 3".
    EXPECT_EQ(driver.Text(Card(1, 0) + "/RelicElement/levelText"), "Lv.3");
    EXPECT_FALSE(driver.IsVisible(Card(1, 2) + "/RelicElement/levelText"))
        << "a missing relic shows no level";

    // Back to the tab, equip the other relic, and the guide follows.
    ASSERT_TRUE(driver.Click(Tab("GuideRect/Btn_Back")));
    ASSERT_TRUE(driver.Click(Tab("ElementsItemsRect/Relic_1/BGButton")));
    ASSERT_TRUE(driver.Click(Bottom(0, "Slot")));
    ASSERT_TRUE(driver.Click(Buttons("Btn_Equip")));
    ASSERT_TRUE(driver.Click(Detail("ItemsListRect/Btn_Exit")));
    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_Guide")));
    // The two states have changed places. They are read from the components, so the section's
    // title needs no second click.
    EXPECT_EQ(state(0), 0);
    EXPECT_EQ(state(1), 1);
}

} // namespace
