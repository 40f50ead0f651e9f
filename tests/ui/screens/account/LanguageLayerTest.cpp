#include "ui/screens/account/LanguageLayer.h"

#include "support/RunLanguage.h"
#include "ui/framework/SwitchButton.h"
#include "ui/screens/account/AccountFixture.h"

#include <gtest/gtest.h>

namespace
{

class LanguageLayerTest : public testing_support::AccountFixture
{
protected:
    static std::string Button(eLanguage language)
    {
        return Option(std::string(UOptionUI::kLanguageLayer) + "/" + LanguageLayer::ButtonPath(language));
    }
    void OpenLayer()
    {
        OpenOptions();
        ASSERT_TRUE(driver.Click(Option(UOptionUI::kLanguage)));
    }
    bool On(eLanguage language) const
    {
        return driver.Find(Button(language))->GetComponent<SwitchButton>()->IsOn();
    }
};

TEST_F(LanguageLayerTest, TheCurrentLanguageIsOnAndTappingItChangesNothing)
{
    OpenLayer();
    for (int i = 1; i <= LanguageLayer::kLanguageCount; ++i)
        EXPECT_EQ(On(static_cast<eLanguage>(i)), i == static_cast<int>(eLanguage::English)) << i;
    EXPECT_EQ(driver.Text(Button(eLanguage::Japan)), "日本語") << "each language in its own script";
    ASSERT_TRUE(driver.Click(Button(eLanguage::English)));
    EXPECT_TRUE(preferences.saved.empty());
    EXPECT_EQ(OptionUI().SubUI(), UOptionUI::eSubUI::Language);
    EXPECT_TRUE(driver.IsVisible(Option()));
}

// A choice is saved at once, closes the main panel, and the screens always shown read their texts
// again in the new language; the layer opens next time on the new language.
TEST_F(LanguageLayerTest, AChoiceIsSavedAtOnceClosesThePanelAndReTextsTheShownScreens)
{
    OpenLayer();
    ASSERT_TRUE(driver.Click(Button(eLanguage::Japan)));
    ASSERT_EQ(preferences.saved.size(), 1u);
    EXPECT_EQ(preferences.saved[0].Language, eLanguage::Japan);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::None);
    Step(40);
    EXPECT_FALSE(driver.Find(Option())->activeSelf());
    // The menu bar and the stage panel, which stay on screen.
    EXPECT_EQ(driver.Text(Menu("Btn_Store") + "/Text"), LocalizingManager::GetLocalizing(34));
    EXPECT_EQ(driver.Text(Menu("Btn_Store") + "/Text"), "ショップ");
    const UBaseSubUI* shown[] = {
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::PlayerProperty),
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::MainMenu),
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Stage),
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Main),
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::TagUI),
    };
    for (const UBaseSubUI* screen : shown)
        EXPECT_EQ(screen->currentLanguage(), eLanguage::Japan) << screen->gameObject().name();

    OpenLayer();
    for (int i = 1; i <= LanguageLayer::kLanguageCount; ++i)
        EXPECT_EQ(On(static_cast<eLanguage>(i)), i == static_cast<int>(eLanguage::Japan)) << i;
    EXPECT_EQ(driver.Text(Option("Text_Title")), LocalizingManager::GetLocalizing(190));
}

// A run started in Korean (`--language ko`) shows Korean whatever the settings file holds: the
// layer marks Korean, and the player's own choice then wins over the run's.
TEST_F(LanguageLayerTest, TheLanguageMarkedIsTheOneTheTextsAreInAndAChoiceOutranksTheRuns)
{
    const testing_support::RunLanguage language(eLanguage::Korean);
    OpenLayer();
    for (int i = 1; i <= LanguageLayer::kLanguageCount; ++i)
        EXPECT_EQ(On(static_cast<eLanguage>(i)), i == static_cast<int>(eLanguage::Korean)) << i;
    ASSERT_TRUE(driver.Click(Button(eLanguage::English)));
    ASSERT_EQ(preferences.saved.size(), 1u);
    EXPECT_EQ(preferences.saved[0].Language, eLanguage::English);
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::English);
    Step(40);
    OpenLayer();
    for (int i = 1; i <= LanguageLayer::kLanguageCount; ++i)
        EXPECT_EQ(On(static_cast<eLanguage>(i)), i == static_cast<int>(eLanguage::English)) << i;
}

} // namespace
