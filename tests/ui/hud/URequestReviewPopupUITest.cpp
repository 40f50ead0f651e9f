/*
 * Covers two small pieces of HUD text and input: the review popup with its store link, and the row
 * that shows a grade with its percentage. The popup is opened through the HUD and clicked by path,
 * while a recording launcher takes the place of a real browser, so the test sees which page would
 * open. The row is built by hand from bare labels, then fed numbers and text keys across language
 * changes.
 */
#include "ui/hud/URequestReviewPopupUI.h"

#include "ui/framework/UrlOpener.h"
#include "ui/hud/HudScreenFixture.h"
#include "ui/hud/UPercentInfoUIElement.h"

#include <gtest/gtest.h>

namespace
{

class URequestReviewPopupUITest : public testing_support::HudScreenFixture
{
protected:
    static constexpr const char* kStore = "https://store.example/idlerpg";
    URequestReviewPopupUITest()
    {
        // Page, allow list and launcher are all set before a popup opens. The launcher records the
        // last argument, which is the page, and returns true as if the launch had worked.
        UrlOpener::SetAllowList({kStore});
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv)
                               { return opened.push_back(argv.back()), true; });
        URequestReviewPopupUI::SetStorePage(kStore);
    }
    ~URequestReviewPopupUITest() override
    {
        // These settings are static and the launcher captures this fixture, so they are cleared
        // before the fixture goes away.
        URequestReviewPopupUI::SetStorePage({});
        UrlOpener::SetLauncher(nullptr);
        UrlOpener::SetAllowList({});
    }
    std::vector<std::string> opened;
};

TEST_F(URequestReviewPopupUITest, YesOpensTheStorePageSilentlyAndNoClosesWithTheCloseSound)
{
    hud.OpenReviewPopup();
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20003});
    EXPECT_EQ(driver.Text(Safe("URequestReviewUI/ContentBox/Text_Title")),
              LocalizingManager::GetLocalizing(536));
    // Drops the opening sound, so an empty list below means that the Yes button itself played
    // nothing.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Safe("URequestReviewUI/ContentBox/Btn_Yes")));
    EXPECT_EQ(opened, std::vector<std::string>{kStore});
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FALSE(Active(Safe("URequestReviewUI")));

    hud.OpenReviewPopup();
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Safe("URequestReviewUI/ContentBox/Btn_No")));
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20002});
    // Still the one page opened by Yes: closing with No must not launch anything.
    EXPECT_EQ(opened.size(), 1u);
}

// A probability row: a percent set as a number stays through a language change, one set by a
// key follows it; a grade given as text is shown.
TEST_F(URequestReviewPopupUITest, APercentRowKeepsANumberAndRereadsAKey)
{
    // The labels are added under the names the row uses before Initialize is called on it.
    auto& go = engine::GameObject::Create("Row", UIManager::Instance().Root(), true);
    for (const char* child : {"GradeTxt", "PercentTxt"})
        engine::GameObject::Create(child, &go.transform(), true).AddComponent<engine::ui::Label>();
    auto& row = go.AddComponent<UPercentInfoUIElement>();
    row.Initialize();
    const auto text = [&](const char* child) { return driver.Text(Safe(std::string("Row/") + child)); };

    row.SetTextsAndColor(std::string("SSR"), 0.5f, engine::Color::white());
    EXPECT_EQ(text("GradeTxt"), "SSR");
    EXPECT_EQ(text("PercentTxt"), "0.5%");
    // Whole numbers lose their decimals, so 12.0 reads 12%, while 0.5 above keeps its one digit.
    row.SetPercentText(12.0f);
    EXPECT_EQ(text("PercentTxt"), "12%");
    // The second argument limits the decimals: 1.23456 with 2 becomes 1.23%.
    row.SetPercentText(1.23456f, 2);
    EXPECT_EQ(text("PercentTxt"), "1.23%");
    // -1 marks a percent that came from a number, so Refresh has no key to look up and leaves the
    // text alone.
    EXPECT_EQ(row.localindex, -1);
    language = eLanguage::Korean;
    row.Refresh();
    EXPECT_EQ(text("PercentTxt"), "1.23%");

    // The whole number 110 is a text key here, not a percentage, so the label shows the text of
    // that key.
    row.SetTextsAndGradeColor(std::string("R"), 110, engine::Color::white());
    EXPECT_EQ(text("PercentTxt"), LocalizingManager::GetLocalizing(110));
    language = eLanguage::English;
    row.Refresh();
    // After the refresh the same key is read again in English, which shows that the row stored the
    // key and not the text.
    EXPECT_EQ(text("PercentTxt"), "OK");
}

} // namespace
