/*
 * Clicks through the mastery tab of the character panel and compares both the save and the drawn
 * widgets with expected values. Where a test needs levels, points or gems, it puts them into the
 * save before it opens the tab, so the tab is built from that state. Widgets are found by paths
 * put together from a node's index. The effect of a click is then read back from the save, from a
 * text or from the state a switch shows, which catches a screen that changes the data without
 * redrawing.
 */
#include "ui/screens/character/UMasteryRectUI.h"

#include "data/LocalizingManager.h"
#include "data/MasteryData.h"
#include "data/MasteryTable.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/character/MasteryTreeElement.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

namespace
{
using testing_support::CharacterPanelFixture;
using testing_support::FixtureAssets;

class UMasteryRectUITest : public CharacterPanelFixture
{
protected:
    // An empty path leaves a trailing slash after MasteryRect; Screen() relies on that form still
    // finding the tab's root object.
    static std::string Tab(const std::string& path) { return Panel("CharacterRect/MasteryRect/" + path); }
    static std::string Node(std::int64_t index)
    {
        return Tab("TreeLayer/Viewport/Content/Node_" + std::to_string(index));
    }
    // The number i counts the nodes that this node requires, starting at 1. Node 8 requires 6 and
    // 7, so Branch(8, 1) runs to node 6 and Branch(8, 2) to node 7.
    static std::string Branch(std::int64_t index, int i)
    {
        return Tab("TreeLayer/Viewport/Content/Branch_" + std::to_string(index) + "_" + std::to_string(i));
    }
    // The found object and its component are dereferenced unchecked, so call this after OpenTab()
    // has succeeded.
    UMasteryRectUI& Screen() const { return *driver.Find(Tab(""))->GetComponent<UMasteryRectUI>(); }
    engine::RectTransform& Rect(const std::string& path) const
    {
        return static_cast<engine::RectTransform&>(driver.Find(path)->transform());
    }
    // Clearing first makes the list the whole state. A node left out has no entry and is locked,
    // while a node listed with level 0 is unlocked with nothing bought yet.
    static void Learn(std::initializer_list<std::pair<std::int64_t, std::int64_t>> levels)
    {
        auto& saved = Save().MasteryLevelDictionary();
        saved.clear();
        for (const auto& [index, level] : levels)
            saved[std::to_string(index)] = level;
    }
    // Gives -1 for a node without an entry, so a test can tell a locked node from one unlocked at
    // level 0.
    static std::int64_t Level(std::int64_t index)
    {
        const auto& saved = Save().MasteryLevelDictionary();
        const auto found = saved.find(std::to_string(index));
        return found == saved.end() ? -1 : found->second;
    }
    int Look(std::int64_t index) const
    {
        return driver.Find(Node(index))->GetComponent<SwitchImage>()->CurrentState();
    }
    engine::Color BranchColor(std::int64_t index, int i) const
    {
        return driver.Find(Branch(index, i))->GetComponent<engine::ui::Image>()->color();
    }
    ::testing::AssertionResult OpenTab()
    {
        Open();
        if (const auto opened = driver.Click(Menu("Btn_Character")); !opened)
            return opened;
        const auto tab = driver.Click(Panel("CharacterRect/Btn_Mastery"));
        // Sounds played while the panel and the tab open are dropped, so a later check hears just
        // what the test itself caused.
        sounds.played.clear();
        return tab;
    }
    // Builds the expected text from the table's own key and formula, so the checks still hold when
    // the numbers in the table change.
    static std::string StatText(std::int64_t index, std::int64_t level)
    {
        const auto& row = *DataManager::Get<MasteryTable>().Item(index);
        return LocalizingManager::GetLocalizing(row.InfoKey, row.GetStatusValue(level));
    }
};

// A branch is grey while the node it belongs to is locked and turns white once that node is
// unlocked.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.25f, 0.25f, 0.25f, 1};

TEST_F(UMasteryRectUITest, TheTreeLaysOutInLinesOfOneToThreeNodesWithBranchesTurnedToTheirTargets)
{
    ASSERT_TRUE(OpenTab());
    // Lines are 233 apart and the first sits at 120, so node 13 on the eighth line is at 120 + 7 *
    // 233 = 1751. A line of three spreads to -250, 0 and 250, a line of two to -125 and 125, and a
    // single node stays at 0.
    const struct
    {
        std::int64_t index;
        float x, y;
    } cases[] = {{1, 0, 120},    {2, -250, 353}, {3, 0, 353},  {4, 250, 353}, {5, 0, 586},
                 {6, -125, 819}, {7, 125, 819},  {8, 0, 1052}, {13, 0, 1751}};
    for (const auto& c : cases)
    {
        const engine::Vector2 at = Rect(Node(c.index)).anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.index;
    }
    // Eight lines have seven gaps, 1631 in all; with 120 before the first line and 150 after the
    // last the content is 1901 high.
    EXPECT_FLOAT_EQ(Rect(Tab("TreeLayer/Viewport/Content")).sizeDelta().y, 7 * 233 + 120 + 150);
    EXPECT_EQ(driver.Find(Branch(1, 1)), nullptr) << "the root has no branch";

    // Node 8 (0, 1052) requires 6 (-125, 819) and 7 (125, 819).
    const float distance = std::hypot(125.0f, 233.0f);
    for (const auto& [i, dx] : {std::pair{1, -125.0f}, std::pair{2, 125.0f}})
    {
        engine::RectTransform& branch = Rect(Branch(8, i));
        EXPECT_FLOAT_EQ(branch.anchoredPosition().y, 1052) << "a branch starts at its node";
        // The two nodes are about 264.4 apart, and the branch is 30 shorter than that, about
        // 234.4.
        EXPECT_NEAR(branch.sizeDelta().y, distance - 30, 1e-3);
        // A branch without rotation points straight down, where atan2 gives -90 degrees, hence the
        // added 90. Towards node 6 the direction (-125, -233) is about -118.2 degrees, a turn of
        // -28.2; node 7 mirrors it with 28.2.
        const float degrees = std::atan2(-233.0f, dx) * 180.0f / std::numbers::pi_v<float> + 90.0f;
        float z = branch.localEulerAngles().z;
        // A turn of -28.2 can read back as 331.8, so angles above 180 are brought to the signed
        // range before they are compared.
        if (z > 180)
            z -= 360;
        EXPECT_NEAR(z, degrees, 1e-2) << i;
        EXPECT_LT(branch.GetSiblingIndex(), Rect(Node(1)).GetSiblingIndex())
            << "branches are drawn behind the nodes";
    }
}

TEST_F(UMasteryRectUITest, ATableWithGapsSkipsMissingIndexesAndNeverReachesIndexesAboveTheRowCount)
{
    const std::string header =
        "Index,RequiredIndex,StatusMasterTarget,MaxLevel,RequiredPoint,InfoKey,IconPath,Coefficient";
    const std::string row = ",HPRate,5,1,606102,Icons/MasteryIcons/Mastery_02.png,x * 2";
    // Four rows with the indexes 1, 2, 4 and 6: index 3 is a hole inside the range 1 to 4, and
    // index 6 lies past the row count.
    FixtureAssets assets(
        {{"MasteryTable", header + "\r\n1,0" + row + "\r\n2,1" + row + "\r\n4,2" + row + "\r\n6,4" + row}});
    UseAssets(assets.Path());
    ASSERT_TRUE(OpenTab());
    EXPECT_NE(driver.Find(Node(1)), nullptr);
    EXPECT_NE(driver.Find(Node(4)), nullptr);
    EXPECT_EQ(driver.Find(Node(3)), nullptr);
    EXPECT_EQ(driver.Find(Node(6)), nullptr) << "four rows: index 6 is never reached";
    // Node 4 requires node 2, which requires node 1, so it lands on the third line at 586. The
    // hole at index 3 takes up no line.
    EXPECT_FLOAT_EQ(Rect(Node(4)).anchoredPosition().y, 2 * 233 + 120);
}

TEST_F(UMasteryRectUITest, BuyingTheLastLevelUnlocksTheDependantsAndWhitensTheirBranches)
{
    // Node 1 is one level short of its maximum of 10, so a single purchase finishes it.
    Learn({{1, 9}});
    Save().SetMasteryPoint(3);
    ASSERT_TRUE(OpenTab());
    // Opening the tab has already selected node 1, so the upgrade below needs no click on a node
    // first.
    EXPECT_EQ(Screen().SelectedIndex(), 1);
    EXPECT_EQ(Look(2), MasteryTreeElement::kNotLearned);
    EXPECT_EQ(BranchColor(2, 1), kGrey);
    EXPECT_EQ(driver.Text(Tab("Img_PointLayer/Text_Point")), "3");
    EXPECT_EQ(driver.Text(Tab("ButtonsRect/Btn_Upgrade/Img_PointFrame/Text_GemText")), "1");

    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_Upgrade")));
    EXPECT_EQ(Level(1), 10);
    EXPECT_EQ(Save().MasteryPoint(), 2);
    EXPECT_EQ(driver.Text(Tab("Img_PointLayer/Text_Point")), "2") << "the points follow the event";
    // Nodes 2, 3 and 4 had no entry before the purchase; finishing node 1 gives each of them one
    // at level 0.
    for (std::int64_t dependant : {2, 3, 4})
    {
        EXPECT_EQ(Level(dependant), 0) << dependant;
        EXPECT_EQ(Look(dependant), MasteryTreeElement::kLearning) << dependant;
        EXPECT_EQ(BranchColor(dependant, 1), kWhite) << dependant;
    }
    EXPECT_EQ(Look(1), MasteryTreeElement::kAtMaximum);
    EXPECT_EQ(driver.Text(Node(1) + "/Text_Level"), LocalizingManager::GetLocalizing(247));
    EXPECT_FALSE(driver.Find(Tab("ButtonsRect/Btn_Upgrade"))->activeSelf())
        << "a finished node has no upgrade";
    EXPECT_EQ(Level(5), -1) << "node 5 needs three finished nodes";
}

TEST_F(UMasteryRectUITest, TheInfoPanelShowsLockedFinishedInProgressAndUnlimitedNodes)
{
    // Node 5 stays locked: of the three nodes it needs, node 3 is finished, node 2 is at 3 of 10
    // and node 4 has no entry.
    Learn({{1, 10}, {2, 3}, {3, 10}, {13, 7}});
    Save().SetMasteryPoint(0);
    ASSERT_TRUE(OpenTab());
    // A locked node reads 0/5 but describes level 1, as a preview. Node 13 has no upper limit, so
    // it looks finished and can still be upgraded; that is why the look and the upgrade button are
    // separate columns.
    const struct
    {
        std::int64_t index;
        std::string level;
        bool upgrade;
        bool boxes;
        int look;
        std::int64_t shownLevel; // the single text's level, or the current box's
    } cases[] = {
        {5, "0/5", false, false, MasteryTreeElement::kNotLearned, 1},
        {3, LocalizingManager::GetLocalizing(247), false, false, MasteryTreeElement::kAtMaximum, 10},
        {2, "3/10", true, true, MasteryTreeElement::kLearning, 3},
        {13, "7/∞", true, true, MasteryTreeElement::kAtMaximum, 7},
    };
    for (const auto& c : cases)
    {
        // The top of the tree is scrolled into sight as a player would.
        if (!driver.CanClick(Node(c.index)))
        {
            // One drag is tried, then 30 frames let the scrolling come to rest before the click.
            // The tab is not reopened between rows, so the scroll position carries over.
            ASSERT_TRUE(driver.DragWidget(Tab("TreeLayer"), {0, -400}, 10));
            Frames(30);
        }
        ASSERT_TRUE(driver.Click(Node(c.index))) << c.index;
        EXPECT_EQ(Screen().SelectedIndex(), c.index);
        EXPECT_EQ(driver.Text(Tab("InfoLayer/UMasteryBtnElement/Text_Level")), c.level) << c.index;
        // The level reads inside the node's frame, clear of its edge.
        const engine::Rect frame = driver.ScreenRect(Tab("InfoLayer/UMasteryBtnElement"));
        const engine::Rect level = driver.DrawnTextRect(Tab("InfoLayer/UMasteryBtnElement/Text_Level"));
        EXPECT_GE(level.y, frame.y + 4) << c.index;
        EXPECT_LE(level.yMax(), frame.yMax() - 4) << c.index;
        EXPECT_EQ(driver.Text(Node(c.index) + "/Text_Level"), c.level) << c.index;
        EXPECT_EQ(driver.Find(Tab("ButtonsRect/Btn_Upgrade"))->activeSelf(), c.upgrade) << c.index;
        EXPECT_EQ(driver.Find(Tab("InfoLayer/CurrentLevelRect"))->activeSelf(), c.boxes) << c.index;
        EXPECT_EQ(driver.Find(Tab("InfoLayer/Text_MasterLevel"))->activeSelf(), !c.boxes) << c.index;
        EXPECT_EQ(
            driver.Find(Tab("InfoLayer/UMasteryBtnElement"))->GetComponent<SwitchImage>()->CurrentState(),
            c.look)
            << c.index;
        if (c.boxes)
        {
            EXPECT_EQ(driver.Text(Tab("InfoLayer/CurrentLevelRect/Text_Level")),
                      StatText(c.index, c.shownLevel));
            EXPECT_EQ(driver.Text(Tab("InfoLayer/NextLevelRect/Text_Level")),
                      StatText(c.index, c.shownLevel + 1));
        }
        else
            EXPECT_EQ(driver.Text(Tab("InfoLayer/Text_MasterLevel")), StatText(c.index, c.shownLevel))
                << c.index;
        if (c.upgrade)
        {
            // No points: the price is red and the button off; pressing it buys nothing.
            EXPECT_EQ(driver.Find(Tab("ButtonsRect/Btn_Upgrade/Img_PointFrame/Text_GemText"))
                          ->GetComponent<engine::ui::Label>()
                          ->color(),
                      (engine::Color{1, 0, 0, 1}));
            EXPECT_FALSE(driver.Find(Tab("ButtonsRect/Btn_Upgrade"))->GetComponent<SwitchButton>()->IsOn());
            const std::int64_t level = Level(c.index);
            // The click has to reach the button although it is switched off, so it must succeed
            // here; the unchanged level is what shows that the purchase was refused.
            ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_Upgrade")));
            EXPECT_EQ(Level(c.index), level);
        }
    }
}

TEST_F(UMasteryRectUITest, AResetCostsTwentyGemsAndRefundsThePointsAfterTheLastFinishedGate)
{
    Learn({{1, 10}, {2, 3}, {3, 0}, {4, 2}});
    Save().SetMasteryPoint(1);
    Save().SetGem(25);
    ASSERT_TRUE(OpenTab());
    // Node 2 is selected so that the info panel shows a level which the reset is going to change.
    ASSERT_TRUE(driver.Click(Node(2)));
    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_Reload")));
    EXPECT_EQ(Save().Gem(), 5);
    // On top of the 1 point held, node 2 gives back 3, node 3 nothing, node 4 gives 2 and node 1
    // gives 10, so the total is 16.
    EXPECT_EQ(Save().MasteryPoint(), 1 + 3 + 2 + 10)
        << "every level after node 1, node 1 included, comes back";
    EXPECT_EQ(driver.Text(Tab("Img_PointLayer/Text_Point")), std::to_string(Save().MasteryPoint()));
    EXPECT_EQ(driver.Text(Tab("InfoLayer/UMasteryBtnElement/Text_Level")),
              MasteryTreeElement::LevelText(*DataManager::Get<MasteryTable>().Item(2)))
        << "the info panel follows the reset";

    // Nothing left to refund, or too few gems: nothing happens.
    const std::int64_t points = Save().MasteryPoint();
    ASSERT_TRUE(driver.Click(Tab("ButtonsRect/Btn_Reload")));
    // The first reset left 5 of the 25 gems, less than the 20 that another one costs.
    EXPECT_EQ(Save().Gem(), 5);
    EXPECT_EQ(Save().MasteryPoint(), points);
}

TEST_F(UMasteryRectUITest, TheHelpTipOpensFromTheInfoButtonAndHidesWithTheTab)
{
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(driver.Click(Tab("Btn_Info")));
    EXPECT_TRUE(driver.IsVisible(Tab("InfoTipLayer/BG/TipRect1/Text_Tip")));
    EXPECT_EQ(driver.Text(Tab("InfoTipLayer/BG/TipRect2/Text_Tip")), LocalizingManager::GetLocalizing(242));
    ASSERT_TRUE(driver.Click(Tab("InfoTipLayer/BG/Btn_Exit")));
    EXPECT_FALSE(driver.Find(Tab("InfoTipLayer"))->activeSelf());
    ASSERT_TRUE(driver.Click(Tab("Btn_Info")));
    ASSERT_TRUE(driver.Click(Panel("CharacterRect/Btn_Trait")));
    // The tip's own flag is read and not its visibility: with the tab hidden the tip would be
    // invisible in any case, and the flag tells whether it would come back with the tab.
    EXPECT_FALSE(driver.Find(Tab("InfoTipLayer"))->activeSelf());
}

} // namespace
