/*
 * Opens the list of plunder level rewards from the info button beside the experience bar and
 * checks its tiles, its layout and how it closes. A test sets the player level or the screen size
 * first and then opens the list, and a loop closes both list and screen before its next pass. Tile
 * states come from the list object, while icons and texts are looked up in the scene by path.
 */
#include "ui/screens/content/plunder/UPlunderLevelRewardListUI.h"

#include "data/PlunderData.h"
#include "data/PlunderLevelData.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderTable.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/plunder/UPlunderLevelRewardElementUI.h"
#include "ui/screens/plunder/PlunderFixture.h"

#include <gtest/gtest.h>

namespace
{

using State = UPlunderLevelRewardElementUI::eState;

class UPlunderLevelRewardListUITest : public testing_support::PlunderFixture
{
protected:
    // Opens the plunder screen as well, so that screen must be closed when this is called.
    void OpenList()
    {
        OpenPlunder();
        ASSERT_TRUE(driver.Click(Screen("EXPRect/InfoButton")));
        ASSERT_TRUE(List().IsActive());
    }
    UPlunderLevelRewardListUI& List() const { return Plunder().LevelRewardList(); }
    // Tiles are named by level from 1, so level 7 is "Level7", whereas List().Tile() counts from
    // 0. Without a path this names the tile itself.
    static std::string Tile(std::int64_t level, const std::string& path = "")
    {
        const std::string tile =
            Screen("LevelRewardInfoRect/InfoRect/Scroll View/Viewport/Content/Level" + std::to_string(level));
        return path.empty() ? tile : tile + "/" + path;
    }
};

TEST_F(UPlunderLevelRewardListUITest, LevelsReachedAreCheckedTheNextStandsOutTheRestWait)
{
    // At level 5, tiles 1 to 5 are reached, 6 is next and 7 to 100 wait. At 100 there is no tile
    // 101, so none may stand out.
    for (const std::int64_t level : {1, 5, 100})
    {
        Data().SetPlunderPlayerLevel(level);
        OpenList();
        ASSERT_EQ(List().TileCount(), 100u);
        for (std::size_t i = 0; i < List().TileCount(); ++i)
        {
            const std::int64_t tile = static_cast<std::int64_t>(i) + 1;
            const State expected =
                tile <= level ? State::Reached : (tile == level + 1 ? State::Next : State::Later);
            EXPECT_EQ(List().Tile(i).State(), expected) << "level " << level << ", tile " << tile;
            EXPECT_EQ(driver.Find(Tile(tile, "RewardImage/CheckIcon"))->activeSelf(), tile <= level);
        }
        EXPECT_EQ(driver.Text(Screen("LevelRewardInfoRect/InfoRect/LevelBadge/Text_Level")),
                  std::to_string(level));
        ASSERT_TRUE(driver.Click(Screen("LevelRewardInfoRect/Btn_Ok")));
        EXPECT_FALSE(List().IsActive());
        ClosePlunder();
    }
}

TEST_F(UPlunderLevelRewardListUITest, ABuildingRewardShowsTheBuildingWithoutAnAmountOthersTheirAmount)
{
    OpenList();
    for (const auto& [level, row] : DataManager::Get<PlunderLevelTable>().GetDataDic())
    {
        const auto* icon = driver.Find(Tile(level, "RewardImage"))->GetComponent<engine::ui::Image>();
        // For a building reward the value is the building's key in the plunder table, not a
        // quantity, so a text such as "x2" would mislead.
        if (row.RewardType == ePlunderRewardType::Plunder)
        {
            EXPECT_EQ(icon->sprite(),
                      ResultAssets::Sprite(DataManager::Get<PlunderTable>().Item(row.RewardValue)->IconPath));
            EXPECT_FALSE(driver.Find(Tile(level, "RewardImage/Text"))->activeSelf()) << level;
        }
        else
            EXPECT_EQ(driver.Text(Tile(level, "RewardImage/Text")), "x" + std::to_string(row.RewardValue))
                << level;
    }
}

// The OK button stands inside the list's frame, below the scrolled rewards, at 540 x 960 and at a
// taller screen.
TEST_F(UPlunderLevelRewardListUITest, TheOkButtonStandsInsideTheFrameBelowTheList)
{
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}})
    {
        // Set before the list opens; the two frames after it let the layout follow.
        engine::Input::SetScreenSize(width, height);
        OpenList();
        Frames(2);
        const engine::Rect frame = driver.ScreenRect(Screen("LevelRewardInfoRect/InfoRect"));
        const engine::Rect ok = driver.ScreenRect(Screen("LevelRewardInfoRect/Btn_Ok"));
        const engine::Rect list = driver.ScreenRect(Screen("LevelRewardInfoRect/InfoRect/Scroll View"));
        EXPECT_TRUE(ok.x >= frame.x && ok.xMax() <= frame.xMax() && ok.y >= frame.y &&
                    ok.yMax() <= frame.yMax())
            << width << "x" << height;
        // y grows upwards: the list's y is its lower edge and yMax the button's upper edge.
        EXPECT_GE(list.y, ok.yMax()) << "the list ends above the button";
        ASSERT_TRUE(driver.Click(Screen("LevelRewardInfoRect/Btn_Ok")));
        ClosePlunder();
    }
}

TEST_F(UPlunderLevelRewardListUITest, ClosingThePlunderScreenClosesTheList)
{
    // The list is left open on purpose, so the back key has to close it along with the screen.
    OpenList();
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(List().IsActive());
    EXPECT_FALSE(Plunder().IsActive());
}

} // namespace
