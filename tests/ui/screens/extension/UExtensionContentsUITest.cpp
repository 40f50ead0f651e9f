#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include "core/DigitExtension.h"
#include "engine/ui/Image.h"
#include "player/PlayerAnalytics.h"
#include "ui/screens/extension/ExtensionFixture.h"

#include <gtest/gtest.h>

namespace
{

using UExtensionContentsUITest = testing_support::ExtensionFixture;

std::int64_t Mark(const std::string& name)
{
    for (const auto& [key, value] :
         Player::SnapshotDataProperty().Analytics().GetCustomData(eAnalyticsEventType::Intents))
        if (key == name)
            return value;
    return -1;
}

// The hub's screens fill the main panel: the stage's bar, drawn above that panel, steps aside
// while they show.
TEST_F(UExtensionContentsUITest, TheMenuOpensTheHubAndItsOpenEntriesTheirScreensWithTheirMarks)
{
    const engine::GameObject* stage = driver.Find(Safe("UStageUI"));
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(OpenHub());
    EXPECT_FALSE(stage->activeSelf());
    struct Case
    {
        const char* entry;
        const char* screen;
        const char* mark;
    };
    for (const Case c :
         {Case{"Treasure", "TreasureRect", "EnteredTreasure"},
          Case{"Research", "ResearchRect", "EnteredResearch"},
          Case{"Library", "LibraryRect", "EnteredLibrary"}, Case{"Plunder", "PlunderRect", "EnteredPlunder"}})
    {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Mark(c.mark), 0);
        sounds.played.clear();
        ASSERT_TRUE(driver.Click(Hub(std::string(c.entry) + "/Btn_RectOpen")));
        EXPECT_TRUE(driver.IsVisible(Hub(c.screen)));
        EXPECT_EQ(Mark(c.mark), 1);
        EXPECT_TRUE(Played(UISound::Open));
        ASSERT_TRUE(driver.Click(Hub(std::string(c.screen) + "/Btn_Exit")));
        EXPECT_FALSE(driver.IsVisible(Hub(c.screen)));
        EXPECT_TRUE(Played(UISound::Close));
        EXPECT_EQ(HubScreen().SubUI(), UExtensionContentsUI::eSubUI::End);
    }
    // Every entry is open: no cover stands over one.
    for (const char* entry : UExtensionContentsUI::kEntries)
        EXPECT_FALSE(driver.IsVisible(Hub(std::string(entry) + "/Block"))) << entry;
    ASSERT_TRUE(driver.Click(Hub("Btn_Exit")));
    EXPECT_TRUE(stage->activeSelf());
}

TEST_F(UExtensionContentsUITest, ShowsTheCountsTheEquippedTreasuresAndAFinishedResearch)
{
    Data().SetVoidnessCount(50);
    Data().SetLibraryManaStoneCount(7);
    Data().SetResearchPoint(120);
    Data().SetTreasureGold(12345678);
    Data().SetTreasureSilver(250);
    Data().SetTreasureBronze(0);
    Data().SetResearchingIndex(1);
    Data().SetResearchExpectedEndDate(Now() + Seconds(30));
    ASSERT_TRUE(OpenHub());
    EXPECT_EQ(driver.Text(Hub("Library/BubbleImg/Text_Asset")), "x50");
    EXPECT_EQ(driver.Text(Hub("Library/ManaStone/Text_Asset")), "x7");
    EXPECT_EQ(driver.Text(Hub("Research/BubbleImg/Text_Asset")), "x120");
    EXPECT_EQ(driver.Text(Hub("Treasure/Assets/Gold/Text_Asset")),
              DigitExtension::ToCurrencyStringZeroPoint(12345678));
    EXPECT_EQ(driver.Text(Hub("Treasure/Assets/Silver/Text_Asset")),
              DigitExtension::ToCurrencyStringZeroPoint(250));
    for (int slot = 1; slot <= 6; ++slot)
    {
        EXPECT_TRUE(driver.IsVisible(Hub("Treasure/lightsRect/Light" + std::to_string(slot))));
        EXPECT_FALSE(driver.IsVisible(Hub("Treasure/IconsRect/Icon" + std::to_string(slot))));
    }
    EXPECT_FALSE(driver.IsVisible(Hub("Research/Btn_RectOpen/Img_Attention"))) << "30 s to go";

    // Away from the hub: a treasure put in slot 3 and the research's end passed.
    ASSERT_TRUE(driver.Click(Hub("Btn_Exit")));
    Frames(10);
    Data().SelectTreasureArray()[2] = 9;
    clock().Advance(std::chrono::seconds{31});
    ASSERT_TRUE(OpenHub());
    EXPECT_FALSE(driver.IsVisible(Hub("Treasure/lightsRect/Light3")));
    EXPECT_TRUE(driver.IsVisible(Hub("Treasure/IconsRect/Icon3")));
    EXPECT_EQ(driver.Find(Hub("Treasure/IconsRect/Icon3"))->GetComponent<engine::ui::Image>()->sprite(),
              "Icons/TreasureIcons/Treasure_09");
    EXPECT_TRUE(driver.IsVisible(Hub("Treasure/lightsRect/Light2")));
    EXPECT_TRUE(driver.IsVisible(Hub("Research/Btn_RectOpen/Img_Attention")));
}

// At 30 frames a second the slide in ends on its 8th frame (36/30 after 7 frames' 28/30) and the
// slide out on its 5th (30/30), which hides the hub.
TEST_F(UExtensionContentsUITest, SlidesInAndOutAtTheirFrameCounts)
{
    clock().SetFrameDelta(1.0 / 30.0);
    // The slide in starts after the late pass of the click's frame; the slide out takes its first
    // step in that pass.
    ASSERT_TRUE(driver.Click(Menu("Btn_ExtensionContents")));
    const UExtensionContentsUI& hub = HubScreen();
    Frames(7);
    EXPECT_TRUE(hub.Slide().Running()) << "7 frames";
    Frames(1);
    EXPECT_FALSE(hub.Slide().Running()) << "8 frames";
    ASSERT_TRUE(driver.Click(Hub("Btn_Exit")));
    Frames(3);
    EXPECT_TRUE(hub.gameObject().activeSelf()) << "4 frames out";
    Frames(1);
    EXPECT_FALSE(hub.gameObject().activeSelf()) << "5 frames out";
}

} // namespace
