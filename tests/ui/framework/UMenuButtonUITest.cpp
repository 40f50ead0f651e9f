#include "ui/framework/UMenuButtonUI.h"

#include "ui/framework/GameUIFixture.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using eSubUI = UMainUI::eSubUI;

class UMenuButtonUITest : public testing_support::GameUIFixture
{
protected:
    UMenuButtonUITest()
    {
        UIManager& ui = Open();
        main = ui.Main();
        bar = ui.MainMenu();
        changes = main->OnSubUIChanged().Connect([this](eSubUI v) { seen.push_back(static_cast<int>(v)); });
    }
    bool Shown(const char* sub) { return driver.IsVisible(Safe(std::string("UMainUI/") + sub + "/Panel")); }

    UMainUI* main = nullptr;
    UMenuButtonUI* bar = nullptr;
    std::vector<int> seen;
    engine::Connection changes;
};

TEST_F(UMenuButtonUITest, EveryMenuButtonOpensItsScreenAndClosesItOnTheSecondTap)
{
    const std::pair<const char*, const char*> buttons[] = {{"Btn_Status", "StatusButtonRect"},
                                                           {"Btn_Character", "CharacterRect"},
                                                           {"Btn_Partner", "PartnerRect"},
                                                           {"Btn_BattleContents", "BattleContentsRect"},
                                                           {"Btn_ExtensionContents", "ExtensionContentsRect"},
                                                           {"Btn_Store", "StoreRect"},
                                                           {"Btn_Collection", "EncyclopediaRect"},
                                                           {"Btn_Post", "PostRect"},
                                                           {"Btn_Option", "OptionRect"},
                                                           {"Btn_Quest", "DailyQuestRect"}};
    for (const auto& [button, screen] : buttons)
    {
        sounds.played.clear();
        seen.clear();
        ASSERT_TRUE(driver.Click(Menu(button))) << button;
        EXPECT_TRUE(Shown(screen)) << button;
        EXPECT_NE(bar->SubUI(), eSubUI::None);
        ASSERT_TRUE(driver.Click(Menu(button))) << button;
        EXPECT_FALSE(Shown(screen)) << button;
        // The panel opens; the screen closes, then the panel.
        EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003, 20002, 20002})) << button;
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1], 0);
        EXPECT_EQ(bar->SubUI(), eSubUI::None);
    }
}

TEST_F(UMenuButtonUITest, TheStoreTwiceOpensThenClosesWithOneChangeEach)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    EXPECT_EQ(seen, (std::vector<int>{6, 0}));
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003, 20002, 20002}));
}

TEST_F(UMenuButtonUITest, CharacterOverStatusSwapsScreensWithOneOpenSound)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Status")));
    sounds.played.clear();
    seen.clear();
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    EXPECT_FALSE(Shown("StatusButtonRect"));
    EXPECT_TRUE(Shown("CharacterRect"));
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20002, 20003}))
        << "the status screen closes, one open";
    EXPECT_TRUE(bar->GetButton(eSubUI::Character)->Button() != nullptr);
}

TEST_F(UMenuButtonUITest, ATapBesideAnOpenScreenClosesItOnceAndClearsTheBar)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Post")));
    sounds.played.clear();
    seen.clear();
    driver.Tap({270, 920}); // above the panel, on the main panel's own background
    EXPECT_FALSE(Shown("PostRect"));
    EXPECT_EQ(seen, (std::vector<int>{0})) << "one change event";
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20002})) << "the screen's close, once";
    EXPECT_EQ(bar->SubUI(), eSubUI::None);
    EXPECT_EQ(main->SubUI(), eSubUI::None);

    // The store lets taps beside it through to the battle.
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    seen.clear();
    driver.Tap({270, 920});
    EXPECT_TRUE(Shown("StoreRect"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(UMenuButtonUITest, TheHighlightClearsWhenTheScreenClosesByItsOwnButton)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Partner")));
    ASSERT_TRUE(driver.Click(Safe("UMainUI/PartnerRect/Panel/Btn_Close")));
    EXPECT_EQ(bar->SubUI(), eSubUI::None);
    EXPECT_EQ(seen, (std::vector<int>{3, 0}));
    // The next tap opens it again (the bar's record was not left on Partner).
    ASSERT_TRUE(driver.Click(Menu("Btn_Partner")));
    EXPECT_TRUE(Shown("PartnerRect"));
}

TEST_F(UMenuButtonUITest, LabelsReLocaliseOnlyAfterALanguageChange)
{
    const std::string label = Menu("Btn_Store") + "/Text";
    EXPECT_EQ(driver.Text(label), "Store");
    auto& text = *driver.Find(label)->GetComponent<engine::ui::Label>();
    text.SetText("stale");
    bar->Refresh();
    EXPECT_EQ(driver.Text(label), "stale") << "same language: nothing re-read";
    language = eLanguage::Korean;
    bar->Refresh();
    EXPECT_EQ(driver.Text(label), "상점");
    text.SetText("stale");
    bar->Refresh();
    EXPECT_EQ(driver.Text(label), "stale");
}

} // namespace
