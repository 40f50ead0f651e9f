/*
 * Checks the game's screen canvas, built from its packaged template, against the row table, the
 * stage table and the player's save. The fixture gives each test a new player, so changes to the
 * save do not carry over. Tests of structure and of the gem grant work on GameUI directly, while
 * the popup test calls Open first, because the popup appears as part of opening.
 */
#include "ui/framework/GameUI.h"

#include "battle/BattleComponents.h"
#include "data/StageTable.h"
#include "engine/Transform.h"
#include "flow/BootScenes.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/UBaseSubUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class GameUITest : public testing_support::GameUIFixture
{
};

TEST_F(GameUITest, FortyScreensAreBoundByNameUnderTheSafeArea)
{
    UIManager& ui = UIManager::Instance();
    GameUI& game = *ui.GameUIRoot();
    const engine::Transform& safe = *game.transform().Find("USafeArea");
    // Every child must belong to a row, so a screen added to the template without a row fails
    // here. The count is fatal because the loop below relies on it; rows are numbered from 1.
    ASSERT_EQ(safe.childCount(), GameUI::kRowCount);
    for (int i = 1; i <= GameUI::kRowCount; ++i)
    {
        const auto row = static_cast<GameUI::Row>(i);
        UBaseSubUI* screen = game.Screen(row);
        ASSERT_NE(screen, nullptr) << GameUI::ChildName(row);
        EXPECT_EQ(screen->gameObject().name(), GameUI::ChildName(row));
        EXPECT_EQ(screen->transform().parent(), &safe) << "row " << i;
    }
    // The story popup draws over the select screen that opens it and under its notices and tooltips.
    const auto drawn = [&](GameUI::Row row) { return game.Screen(row)->transform().GetSiblingIndex(); };
    // Siblings with a higher index draw later and so on top. The indexes can be compared because
    // the loop above has shown that all screens share one parent.
    EXPECT_GT(drawn(GameUI::Row::CharacterStory), drawn(GameUI::Row::CharacterChange));
    EXPECT_LT(drawn(GameUI::Row::CharacterStory), drawn(GameUI::Row::SlideNotificationViewer));
    EXPECT_LT(drawn(GameUI::Row::CharacterStory), drawn(GameUI::Row::Tooltip));
    // The panels and the dialogue draw (and take taps) over the battle's HUD.
    for (const GameUI::Row hud : {GameUI::Row::PlayerProperty, GameUI::Row::MainMenu, GameUI::Row::QuickSlot,
                                  GameUI::Row::TagUI, GameUI::Row::Stage, GameUI::Row::CutScene})
    {
        EXPECT_GT(drawn(GameUI::Row::Main), drawn(hud)) << GameUI::ChildName(hud);
        EXPECT_GT(drawn(GameUI::Row::DialogueUI), drawn(hud)) << GameUI::ChildName(hud);
    }
    // This spelling is the object's name in the template, and screens are bound by name, so it can
    // only change in both places together.
    EXPECT_EQ(std::string(GameUI::ChildName(GameUI::Row::CombatPowerViewer)), "UCombatPowerViewr");
    EXPECT_NE(ui.Main(), nullptr);
    EXPECT_NE(ui.MainMenu(), nullptr);
    EXPECT_NE(ui.Exit(), nullptr);
    EXPECT_EQ(ui.Root(), &safe);
}

TEST_F(GameUITest, ChapterClearGemsAreGrantedOncePerSave)
{
    const auto& stages = *DataManager::Find<StageTable>();
    // A row the table lacks counts as 0 gems; the check at the end of the test makes sure the sums
    // are not all zero for that reason.
    auto reward = [&](std::int64_t index)
    {
        const auto* row = stages.Item(index);
        return row ? static_cast<std::int64_t>(row->ChapterClearReward) : 0;
    };
    struct Case
    {
        std::int64_t stage;
        std::int64_t gems;
    };
    // The expected sum grows with each chapter passed: stage 10 earns nothing, 11 the reward of
    // row 1010, and 25 those of 1010 and 1020.
    const Case cases[] = {{10, 0},
                          {11, reward(1010)},
                          {25, reward(1010) + reward(1020)},
                          {1030, reward(1010) + reward(1020) + reward(1030)},
                          {10045, reward(1010) + reward(1020) + reward(1030) + reward(1040)}};
    GameUI& game = *UIManager::Instance().GameUIRoot();
    for (const Case& c : cases)
    {
        if (!stages.Item(c.stage))
            continue;
        SnapshotData& data = Player::Data();
        // The previous case left the flag set, which would block the grant. All cases share one
        // save, so gems are measured as a difference from the amount before.
        data.SetIsStageClearUpdateReward(false);
        data.SetCurrentStageIndex(c.stage);
        const std::int64_t before = data.Gem();
        EXPECT_EQ(game.GrantChapterClearGems(), c.gems) << c.stage;
        EXPECT_EQ(data.Gem(), before + c.gems) << c.stage;
        EXPECT_TRUE(data.IsStageClearUpdateReward());
        EXPECT_EQ(game.GrantChapterClearGems(), 0) << "a second entry grants nothing";
        EXPECT_EQ(data.Gem(), before + c.gems);
    }
    EXPECT_GT(reward(1010), 0) << "the table has chapter rewards";
}

TEST_F(GameUITest, TheChapterGemPopupShowsWhenTheGameOpens)
{
    // A new player starts with the flag set, so it has to be cleared before Open or nothing would
    // be granted.
    Player::Data().SetIsStageClearUpdateReward(false);
    Player::Data().SetCurrentStageIndex(25);
    // Read before Open, which is when the gems are added.
    const std::int64_t before = Player::Data().Gem();
    Open();
    EXPECT_TRUE(driver.IsVisible(Safe("UStageClearUpdateRewardUI/ImageRect")));
    EXPECT_EQ(driver.Text(Safe("UStageClearUpdateRewardUI/ImageRect/valueText")),
              std::to_string(Player::Data().Gem() - before));
    ASSERT_TRUE(driver.Click(Safe("UStageClearUpdateRewardUI/Btn_Exit")));
    EXPECT_FALSE(driver.IsVisible(Safe("UStageClearUpdateRewardUI/ImageRect")));
}

} // namespace

namespace
{

TEST_F(GameUITest, EveryShippedTemplateParsesWithTheBattleAndTheScreenComponents)
{
    // The fixture registers only engine, framework and HUD components. Those of the battle and
    // boot scenes must be added before CheckAll, which goes through their templates too.
    RegisterBattleComponents();
    BootScenes::RegisterComponents();
    std::string text;
    // Problems are gathered into one text, so a single failure lists them all.
    for (const std::string& problem : engine::TemplateLibrary::CheckAll())
        text += problem + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

} // namespace
