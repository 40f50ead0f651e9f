/*
 * Tests the collection screen, where an entry rises with the levels of the members it lists. A
 * test writes member levels and entry levels into the player save, builds the UI, opens the screen
 * and compares cards, red dots and scroll positions with the rows of the collection table. An
 * entry at level n needs its members at n + 1, and an upgrade takes it straight to the lowest
 * member's level. Since the save is written directly, a test that changes it while the screen is
 * open switches tabs to have the cards drawn again. Further tests cover the hero's HP, the ways
 * out of the screen and an upgrade made in another menu.
 */
#include "ui/screens/character/UEncyclopediaRectUI.h"

#include "battle/BattleComponents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/CameraManager.h"
#include "core/ClientConst.h"
#include "data/CollectionData.h"
#include "data/CollectionTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "player/SnapshotData.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/character/UEncyclopediaElementUI.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
using testing_support::CharacterPanelFixture;
using Tab = UEncyclopediaRectUI::eSubUI;
constexpr engine::Color kWhite{1, 1, 1, 1};
// The colour of a member level that holds its entry back.
constexpr engine::Color kRed{1.0f, 0.42f, 0.36f, 1.0f};

class UEncyclopediaRectUITest : public CharacterPanelFixture
{
protected:
    static std::string Screen(const std::string& path) { return Panel("EncyclopediaRect/" + path); }
    // Positions count from 0 and widget names from 1, so position 2 is Card_3. Without a part the
    // path is the card itself, with no slash at the end.
    static std::string Card(const char* list, int i, const std::string& part = "")
    {
        return Screen(std::string(list) + "/Scroll View/Viewport/Content/Card_" + std::to_string(i + 1) +
                      (part.empty() ? "" : "/" + part));
    }
    // The member's position is shifted in the same way as the card's: member 1 is Member_2.
    static std::string Member(const char* list, int card, int m, const std::string& part)
    {
        return Card(list, card, "RelicList/Member_" + std::to_string(m + 1) + "/" + part);
    }
    UEncyclopediaRectUI& Collection() const
    {
        return *driver.Find(Screen(""))->GetComponent<UEncyclopediaRectUI>();
    }
    // The row behind a card. Tests use one position for both, so they rely on the cards standing
    // in the table's order; the position must exist, as it is not checked here.
    static const Data::CollectionData& Row(eEncyclopedia_CollectionType type, int i)
    {
        return *(*DataManager::Get<CollectionTable>().Item(type))[static_cast<std::size_t>(i)];
    }
    // Gives the row's members their levels in order, replacing what was there. When the list runs
    // out the rest get 1, so {2, 3} on four members gives 2, 3, 1, 1, and an empty list owns them
    // all at level 1.
    static void OwnMembers(const Data::CollectionData& row, std::initializer_list<std::int64_t> levels)
    {
        // Each kind keeps its levels in its own dictionary; a kind that is neither skill nor
        // partner goes to equipment.
        auto& owned = row.Type == eEncyclopedia_CollectionType::Skill     ? Save().SkillLevelDictionary()
                      : row.Type == eEncyclopedia_CollectionType::Partner ? Save().PartnerLevelDictionary()
                                                                          : Save().EquipmentLevelDictionary();
        auto level = levels.begin();
        for (const std::int64_t member : row.TypeIndexes)
            owned.insert_or_assign(std::to_string(member), level == levels.end() ? 1 : *level++);
    }
    // Screen pixels per canvas unit.
    static constexpr float kScale = 0.225f;
    engine::RectTransform& Rect(const std::string& path) const
    {
        return static_cast<engine::RectTransform&>(driver.Find(path)->transform());
    }
    ::testing::AssertionResult OpenCollection()
    {
        // The sounds of opening are dropped, so later checks hear just the test's own taps.
        const auto opened = driver.Click(Menu("Btn_Collection"));
        sounds.played.clear();
        return opened;
    }
};

TEST_F(UEncyclopediaRectUITest, ACardUpgradesToItsLowestMembersLevelInOneStep)
{
    const auto& row = Row(eEncyclopedia_CollectionType::Equipment, 2);
    ASSERT_EQ(row.TypeIndexes.size(), 4u);
    // At level 3 the entry asks for level 4 of each member. The lowest has 5, so one tap must lead
    // from 3 to 5 and not stop at 4.
    Save().EncyclopediaLevelDictionary()[row.IndexToString] = 3;
    OwnMembers(row, {7, 5, 9, 8});
    Open();
    ASSERT_TRUE(OpenCollection());
    const std::string card = Card("EquipRect", 2);
    EXPECT_EQ(driver.Text(card + "/Text_Name"), LocalizingManager::GetLocalizing(row.NameKey) + " Lv.3");
    EXPECT_EQ(driver.Text(Member("EquipRect", 2, 1, "Text_Level")), "Lv5/4");
    EXPECT_TRUE(driver.Find(card + "/Btn_UpgradeAll")->GetComponent<SwitchButton>()->IsOn());
    EXPECT_TRUE(driver.Find(card + "/UpgradableHighlight")->activeSelf());

    ASSERT_TRUE(driver.Click(card + "/Btn_UpgradeAll"));
    EXPECT_TRUE(Played(20001));
    EXPECT_EQ(Save().EncyclopediaLevelDictionary().at(row.IndexToString), 5);
    EXPECT_EQ(driver.Text(card + "/Text_Name"), LocalizingManager::GetLocalizing(row.NameKey) + " Lv.5");
    // After the upgrade the entry is at 5 and asks for 6, so the member at 5 is the one that falls
    // short, and the text shows own level over needed level.
    const struct
    {
        int member;
        const char* text;
        engine::Color color;
    } members[] = {{0, "Lv7/6", kWhite}, {1, "Lv5/6", kRed}, {2, "Lv9/6", kWhite}, {3, "Lv8/6", kWhite}};
    for (const auto& m : members)
    {
        EXPECT_EQ(driver.Text(Member("EquipRect", 2, m.member, "Text_Level")), m.text);
        EXPECT_EQ(driver.Find(Member("EquipRect", 2, m.member, "Text_Level"))
                      ->GetComponent<engine::ui::Label>()
                      ->color(),
                  m.color);
        // The dimming goes with the red text: both mark a member below the needed level.
        EXPECT_EQ(driver.Find(Member("EquipRect", 2, m.member, "FadeBG"))->activeSelf(), m.color == kRed);
        // Small text over a dimmed member: light enough to read, red or not.
        const engine::Color c = driver.Find(Member("EquipRect", 2, m.member, "Text_Level"))
                                    ->GetComponent<engine::ui::Label>()
                                    ->color();
        // White gives 1 and the red used here about 0.54. A pure red would give 0.2126 and fail.
        EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.45f) << m.text;
    }
    // The lowest member is at 5 and the entry now asks for 6, so no second upgrade is possible.
    EXPECT_FALSE(driver.Find(card + "/Btn_UpgradeAll")->GetComponent<SwitchButton>()->interactable());
    EXPECT_TRUE(driver.IsVisible(card + "/UpgradeBG")) << "the upgrade flashes";
    Frames(90);
    EXPECT_FALSE(driver.Find(card + "/UpgradeBG")->activeSelf()) << "the flash fades in 1.2 s";
    // Asserted first, because reading the last element of an empty list is undefined.
    ASSERT_FALSE(network.commits.empty());
    EXPECT_FLOAT_EQ(network.commits.back(), 1.5f);
}

// With the game's fonts, a card's two-digit member levels ("Lv12/11") read whole and apart.
TEST_F(UEncyclopediaRectUITest, MemberLevelsReadWholeAndApart)
{
    testing_support::RealFonts fonts;
    const auto& row = Row(eEncyclopedia_CollectionType::Equipment, 2);
    // An entry at 10 asks for 11, which gives two digits on both sides of the slash, the widest
    // being "Lv12/11". The level 9 member adds a shorter text to the row.
    Save().EncyclopediaLevelDictionary()[row.IndexToString] = 10;
    OwnMembers(row, {12, 9, 11, 10});
    Open();
    ASSERT_TRUE(OpenCollection());
    for (int m = 0; m < 4; ++m)
    {
        const std::string level = Member("EquipRect", 2, m, "Text_Level");
        EXPECT_TRUE(driver.DrawsWhole(level));
        // Each text is compared with its right neighbour; the last one has none.
        if (m < 3)
        {
            const engine::Rect both = driver.DrawnTextRect(level).Intersect(
                driver.DrawnTextRect(Member("EquipRect", 2, m + 1, "Text_Level")));
            // A side of zero or less means the two rectangles share no area, so texts that merely
            // touch still pass.
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "members " << m + 1 << " and " << m + 2;
        }
    }
}

TEST_F(UEncyclopediaRectUITest, AnEntryNotStartedWaitsForEveryMemberAndItsCoverGoesWhenItCanStart)
{
    const auto& row = Row(eEncyclopedia_CollectionType::Equipment, 1);
    OwnMembers(row, {2, 3, 1});
    // OwnMembers gives a level to each member, so the last one is taken away again afterwards.
    Save().EquipmentLevelDictionary().erase(std::to_string(row.TypeIndexes.back()));
    Open();
    ASSERT_TRUE(OpenCollection());
    const std::string card = Card("EquipRect", 1);
    const int last = static_cast<int>(row.TypeIndexes.size()) - 1;
    // A member that is not owned reads as level 0, and an entry not yet started asks for level 1.
    EXPECT_EQ(driver.Text(Member("EquipRect", 1, last, "Text_Level")), "Lv0/1");
    EXPECT_TRUE(driver.Find(Member("EquipRect", 1, last, "FadeBG"))->activeSelf());
    EXPECT_FALSE(driver.Find(card + "/Btn_UpgradeAll")->GetComponent<SwitchButton>()->interactable());
    EXPECT_TRUE(driver.Find(card + "/DisabledBG")->activeSelf());

    OwnMembers(row, {2, 3, 1, 4});
    // The levels changed behind the open screen. Going to another tab and back has the card drawn
    // from the new values.
    ASSERT_TRUE(driver.Click(Screen("Btn_Skill")));
    ASSERT_TRUE(driver.Click(Screen("Btn_Equip")));
    EXPECT_FALSE(driver.Find(card + "/DisabledBG")->activeSelf());
    ASSERT_TRUE(driver.Click(card + "/Btn_UpgradeAll"));
    EXPECT_EQ(Save().EncyclopediaLevelDictionary().at(row.IndexToString), 1) << "the lowest member level";
}

TEST_F(UEncyclopediaRectUITest, AnHpEntryRefillsTheHerosHpOtherEntriesDoNotAndWithoutAHeroItStillUpgrades)
{
    // The battle parts and the camera are set up before the spawn, since the test needs a live
    // hero outside a battle.
    RegisterBattleComponents();
    CameraManager::Instance();
    auto spawn = ActorManager::Instance().SpawnCharacter<Character>(1, {});
    // The character may take some frames to arrive. The wait ends after five, and the assertion on
    // the pointer catches one that did not come.
    for (int i = 0; i < 5 && !spawn->IsValid(); ++i)
        Frames(1);
    Character* hero = spawn->GetInstance();
    ASSERT_NE(hero, nullptr);
    Player::SetPlayerCharacter(hero);
    // The equipment list's cards 1 (attack) and 5 (HP).
    const auto& attack = Row(eEncyclopedia_CollectionType::Equipment, 0);
    const auto& hp = Row(eEncyclopedia_CollectionType::Equipment, 4);
    // The test is about the kind of status, so it stops if the table no longer has HP on card 5 or
    // has it on card 1.
    ASSERT_EQ(hp.StatusType, eStatusType::HP);
    ASSERT_NE(attack.StatusType, eStatusType::HP);
    OwnMembers(attack, {2, 2});
    OwnMembers(hp, {2, 2});
    Open();
    ASSERT_TRUE(OpenCollection());

    // With 1 HP left a refill cannot be missed, and the attack entry has to leave the value as it
    // is.
    hero->SetHP(1);
    ASSERT_TRUE(driver.Click(Card("EquipRect", 0, "Btn_UpgradeAll")));
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), 1) << "an attack entry heals nothing";
    // Card 5 lies further down the list, so the list is dragged and given frames to settle before
    // the tap.
    ASSERT_TRUE(driver.DragWidget(Screen("EquipRect/Scroll View"), {0, 200}, 10));
    Frames(30);
    ASSERT_TRUE(driver.Click(Card("EquipRect", 4, "Btn_UpgradeAll")));
    EXPECT_GT(hero->CurrentHP(), 1) << "an HP entry fills the hero up";
    // The refill goes to the hero's full HP as the stat component gives it at that moment, after
    // the upgrade.
    EXPECT_DOUBLE_EQ(hero->CurrentHP(), hero->StatComponent().HP());

    // Between stages there is no hero: the upgrade goes through without the heal.
    Player::SetPlayerCharacter(nullptr);
    // The HP entry has used up level 2, so its members go to 4 to make it upgradable again.
    OwnMembers(hp, {4, 4});
    ASSERT_TRUE(driver.Click(Screen("Btn_Skill")));
    ASSERT_TRUE(driver.Click(Screen("Btn_Equip")));
    ASSERT_TRUE(driver.DragWidget(Screen("EquipRect/Scroll View"), {0, 200}, 10));
    Frames(30);
    ASSERT_TRUE(driver.Click(Card("EquipRect", 4, "Btn_UpgradeAll")));
    EXPECT_EQ(Save().EncyclopediaLevelDictionary().at(hp.IndexToString), 4);
}

TEST_F(UEncyclopediaRectUITest, ItOpensOnTheFirstTabWithARedDotAndScrollsToTheFirstUpgradableCard)
{
    using T = eEncyclopedia_CollectionType;
    const struct
    {
        const char* name;
        std::vector<std::pair<T, int>> upgradable; // (kind, card position)
        Tab opens;
        const char* list;
        // The expected target leaves one card above the upgradable one: position 6 gives 5 times
        // 320 for equipment and 5 times 220 for skills, position 2 gives 320 for partners, and
        // position 1 gives 0.
        float scroll;
    } cases[] = {
        {"nothing upgradable", {}, Tab::Equipment, "EquipRect", 0},
        {"only a partner, third card", {{T::Partner, 2}}, Tab::Partner, "PartnerRect", 320},
        {"a partner at the top", {{T::Partner, 1}}, Tab::Partner, "PartnerRect", 0},
        {"a skill and a partner", {{T::Partner, 0}, {T::Skill, 6}}, Tab::Skill, "SkillRect", 1100},
        {"the seventh equipment card", {{T::Equipment, 6}}, Tab::Equipment, "EquipRect", 1600},
        {"the second equipment card", {{T::Equipment, 1}}, Tab::Equipment, "EquipRect", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied so that the cards named by the case are the ones that can be upgraded.
        Save().EquipmentLevelDictionary().clear();
        Save().SkillLevelDictionary().clear();
        Save().PartnerLevelDictionary().clear();
        for (const auto& [kind, position] : c.upgradable)
            OwnMembers(Row(kind, position), {});
        Open();
        ASSERT_TRUE(OpenCollection());
        EXPECT_EQ(Collection().SubUI(), c.opens);
        EXPECT_TRUE(driver.Find(Screen(c.list))->activeSelf());
        const std::string dot = Safe("UMenuButtonUI/Btn_Collection/Img_Attention");
        EXPECT_EQ(driver.Find(dot)->activeSelf(), !c.upgradable.empty()) << "the menu button's red dot";
        // The list scrolls towards the card as far as it goes.
        const UEncyclopediaTypeRect& list = Collection().List(c.opens);
        // This is the wished position, before the end of the list limits it.
        EXPECT_FLOAT_EQ(list.ScrollTarget(list.UpgradableIndex()), c.scroll);
        const std::string view = Screen(std::string(c.list) + "/Scroll View/Viewport");
        // The furthest the list can scroll, in canvas units: with a content of 2000 and a view of
        // 225 pixels, or 1000 units, the room is 1000 and a target of 1600 rests at 1000. A
        // content shorter than its view leaves no room, hence the 0.
        const float room =
            std::max(0.0f, Rect(view + "/Content").sizeDelta().y - driver.ScreenRect(view).height / kScale);
        // The list glides to its place, so it is measured after 80 frames and within half a unit.
        Frames(80);
        EXPECT_NEAR(Rect(view + "/Content").anchoredPosition().y, std::min(c.scroll, room), 0.5f);
        // The next case changes the save and needs a screen that is built and opened anew.
        TearDownGame();
    }
}

TEST_F(UEncyclopediaRectUITest, TheBookmarksSlideAndTheListsRedDotsGoOutWhenNothingIsLeft)
{
    const auto& row = Row(eEncyclopedia_CollectionType::Skill, 0);
    // Level 1 on all members is enough for an entry not yet started, and as the one upgradable
    // card it makes the screen open on skills.
    OwnMembers(row, {});
    Open();
    ASSERT_TRUE(OpenCollection());
    ASSERT_EQ(Collection().SubUI(), Tab::Skill);
    auto& skill = static_cast<engine::RectTransform&>(driver.Find(Screen("Btn_Skill"))->transform());
    // The open tab's bookmark is 440 by 200 and stands 50 left of the pivot; at rest it is 360 by
    // 170, as checked at the end.
    EXPECT_EQ(skill.sizeDelta(), (engine::Vector2{440, 200}));
    Frames(120);
    EXPECT_FLOAT_EQ(skill.anchoredPosition().x, Collection().Bookmarks().Pivot() - 50);
    EXPECT_TRUE(driver.IsVisible(Screen("Btn_Skill/Img_Attention")));

    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Screen("Btn_Skill")));
    EXPECT_TRUE(sounds.played.empty()) << "the open tab's bookmark does nothing";

    // The upgrade takes the entry to 1, and it then asks for 2 of members that have 1. Nothing is
    // left to upgrade, so both the tab's dot and the menu button's go out.
    ASSERT_TRUE(driver.Click(Card("SkillRect", 0, "Btn_UpgradeAll")));
    EXPECT_FALSE(driver.Find(Screen("Btn_Skill/Img_Attention"))->activeSelf());
    EXPECT_FALSE(driver.Find(Safe("UMenuButtonUI/Btn_Collection/Img_Attention"))->activeSelf());

    ASSERT_TRUE(driver.Click(Screen("Btn_Partner")));
    EXPECT_TRUE(Played(UISound::Open));
    EXPECT_EQ(skill.sizeDelta(), (engine::Vector2{360, 170}));
    EXPECT_TRUE(driver.Find(Screen("PartnerRect"))->activeSelf());
    EXPECT_FALSE(driver.Find(Screen("SkillRect"))->activeSelf());
}

TEST_F(UEncyclopediaRectUITest, EveryExitClearsTheMenuBarSoBattleInputIsFreeAgain)
{
    Open();
    // The ways out are the screen's own exit button, a second tap on the menu button and the back
    // key. One UI serves all three, so a pass that left something set would disturb the next
    // opening.
    for (const char* exit : {"EquipRect/Btn_Exit", "menu", "back"})
    {
        SCOPED_TRACE(exit);
        ASSERT_TRUE(OpenCollection());
        UMenuButtonUI& bar = *UIManager::Instance().MainMenu();
        ASSERT_EQ(bar.SubUI(), UMainUI::eSubUI::Encyclopedia);
        if (std::string(exit) == "menu")
            ASSERT_TRUE(driver.Click(Menu("Btn_Collection")));
        else if (std::string(exit) == "back")
            driver.BackKey();
        else
            ASSERT_TRUE(driver.Click(Screen(exit)));
        Frames(10);
        // Three places remember what is open: the main UI, the menu bar and the collection's own
        // tab. Each has to be cleared by each way out.
        EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::None);
        EXPECT_EQ(bar.SubUI(), UMainUI::eSubUI::None);
        EXPECT_EQ(Collection().SubUI(), Tab::End);
    }
}

TEST_F(UEncyclopediaRectUITest, ASkillUpgradeRelightsTheCollectionDot)
{
    // The first skill entry is at level 1; its members need level 2.
    const auto& row = Row(eEncyclopedia_CollectionType::Skill, 0);
    // With the entry and its members all at level 1 nothing can be upgraded, so the dot starts
    // dark.
    Save().EncyclopediaLevelDictionary()[row.IndexToString] = 1;
    OwnMembers(row, {});
    // Gives each member the experience for its step from level 1 to 2.
    for (const std::int64_t member : row.TypeIndexes)
        Save().SkillExpDictionary().insert_or_assign(std::to_string(member),
                                                     ClientConst::RequireSummonItemLevelEXP()[1]);
    Open();
    const std::string dot = Safe("UMenuButtonUI/Btn_Collection/Img_Attention");
    ASSERT_FALSE(driver.Find(dot)->activeSelf());
    // The upgrade is made in the character menu's skill tab and the collection stays closed, so
    // the dot has to follow the change of skill levels by itself.
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    ASSERT_TRUE(driver.Click(Panel("CharacterRect/Btn_Skill")));
    ASSERT_TRUE(driver.Click(Panel("CharacterRect/SkillRect/Btn_UpgradeAll")));
    EXPECT_EQ(Save().SkillLevelDictionary().at(std::to_string(row.TypeIndexes[0])), 2);
    // All members are now at 2, which is what the entry at level 1 asks for.
    EXPECT_TRUE(driver.Find(dot)->activeSelf());
}

} // namespace
