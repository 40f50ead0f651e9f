/*
 * Renders result panels off screen and reads the saved pictures back to see that something was
 * drawn. The fixture gives labels the real font metrics and then opens the UI. A test opens a
 * panel, runs frames so that its animation can move on, and calls Shoot, which returns a count of
 * colours to hold against a minimum. The last test also measures the summon-again captions against
 * the room on their buttons.
 */
#include "engine/RectTransform.h"
#include "engine/render/CanvasDrawSource.h"
#include "engine/render/FrameDrawer.h"
#include "engine/sdl/SdlFontChain.h"
#include "engine/sdl/SdlImage.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotDataProperty.h"
#include "support/TempDir.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/results/UResultUI.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace
{

// The result panels drawn by the software renderer at 540x960 with the real fonts. The pictures
// go to $IDLERPG_RESULT_SHOTS when set (to look at them), else to a temporary folder.
class ResultPanelsLookTest : public testing_support::GameUIFixture
{
protected:
    ResultPanelsLookTest()
    {
        std::string error;
        EXPECT_TRUE(fonts.Open(error)) << error;
        // Set before Open, so that labels laid out while the UI opens are already measured with
        // the fonts that later draw them.
        engine::ui::Label::SetFontMetrics(&fonts);
        Open();
    }
    UResultUI& Result() const
    {
        return *dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
    }
    // Draws the screen; how many distinct colours it holds.
    std::size_t Shoot(const std::string& name)
    {
        std::string error;
        auto surface = engine::SdlWindow::OpenOffscreen(540, 960, error);
        EXPECT_TRUE(surface) << error;
        // ASSERT cannot be used in a function that returns a value, so the early return is written
        // out. The 0 also fails the callers' check for more than 20 colours.
        if (!surface)
            return 0;
        engine::render::FrameDrawer drawer(surface->MakeBackend(fonts));
        engine::render::CanvasDrawSource canvases;
        drawer.AddSource(canvases);
        surface->DrawFrame(drawer, 0, 0);
        const char* dir = std::getenv("IDLERPG_RESULT_SHOTS");
        const std::filesystem::path file =
            (dir ? std::filesystem::path(dir) : folder.Path()) / (name + ".png");
        EXPECT_TRUE(surface->SavePng(file.string(), error)) << error;
        // The picture is loaded back from the file, so the count covers the saving as well as the
        // drawing.
        engine::SdlImage shot;
        EXPECT_TRUE(shot.Load(file.string(), error)) << error;
        std::set<std::uint32_t> colours;
        // Looks at every fourth pixel in both directions: 135 x 240 = 32,400 points of a 540x960
        // picture. Details narrower than four pixels can fall between the points.
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
            {
                const auto c = shot.At(x, y);
                // Packs red, green and blue into one number so that the set can compare colours:
                // (1, 2, 3) becomes 0x010203.
                colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
            }
        return colours.size();
    }
    engine::SdlFontChain fonts;
    testing_support::TempDir folder{"result-shots"};
};

TEST_F(ResultPanelsLookTest, EveryRewardAndProgressPanelDraws)
{
    struct Shot
    {
        const char* name;
        std::function<void()> open;
        // Time to run between opening the panel and taking its picture; panels that reveal their
        // content in steps get more.
        double seconds;
    };
    // Equipment ids 1 to 14 with counts that cycle 2, 3, 1, so neighbouring tiles differ.
    std::vector<ItemRewardStruct> items;
    for (int i = 1; i <= 14; ++i)
        items.push_back({eSummonType::Equip, i, i % 3 + 1});
    IdleRewardStruct idle;
    idle.Gold = 123456;
    idle.ItemRewardStructArr = std::vector<ItemRewardStruct>(items.begin(), items.begin() + 6);
    PlunderLevelUpResultStruct level{8, ePlunderRewardType::Gem, 100};
    // Nothing opens while this table is built; each lambda runs when its turn comes in the loop.
    // They capture by reference, so items, idle and level have to stay alive and unchanged until
    // then.
    const Shot shots[] = {
        {"RewardBox", [&] { Result().ViewRewardBoxResult(eAssetType::RewardBox2, items); }, 2.0},
        {"RewardCommon", [&] { Result().ViewRewardCommonResult(eDailyBuff::Coin, 12345); }, 0.2},
        {"IdleReward", [&] { Result().ViewIdleRewardResult(idle, {}); }, 2.0},
        {"Upgrade",
         [&]
         {
             Result().ViewUpgradeResult(
                 eSummonType::Equip, {{eSummonType::Equip, 1, 3, false}, {eSummonType::Equip, 2, 2, true}});
         },
         0.2},
        {"CharacterLevel", [&] { Result().ViewCharacterLevelResult("Quick Hands", "", "LV 3", true); }, 0.2},
        {"UniqueSkill",
         [&]
         {
             Result().ViewCharacterLevelResult("Thorn Hedge", "",
                                               "Grows a line of thorns that knocks enemies back.", false);
         },
         0.2},
        {"Trait", [&] { Result().ViewTraitResult({}); }, 0.2},
        {"Relic", [&] { Result().ViewRelicResult(2, {}); }, 2.0},
        {"Research", [&] { Result().ViewResearchResult(1, 3); }, 0.5},
        {"Character", [&] { Result().ViewCharacterResult(1); }, 4.5},
        {"PlunderIncome",
         [&]
         {
             Result().ViewPlunderRewardResult({eAssetType::TreasureBronze, eAssetType::TreasureGold},
                                              {1200.0, 35.0}, 40);
         },
         0.2},
        {"PlunderLevel", [&] { Result().ViewPlunderLevelUpResult(level); }, 0.2},
        {"PlunderQuest", [&] { Result().ViewPlunderQuestResult(eAssetType::TreasureSilver, 7); }, 0.2},
        {"Attendance", [&] { Result().ViewAttendanceResult(eAssetType::BossRushKey, 3); }, 0.2},
        {"Roulette", [&] { Result().ViewRouletteResult(eAssetType::Gem, 50); }, 0.2},
    };
    for (const Shot& shot : shots)
    {
        shot.open();
        // At 60 frames a second, 0.2 s gives 12 frames and 4.5 s gives 270; a fraction of a frame
        // would be cut off.
        Frames(static_cast<int>(shot.seconds * 60));
        // EXPECT lets the loop go on, so one blank panel does not hide the outcome of those after
        // it.
        EXPECT_GT(Shoot(shot.name), 20u) << shot.name << " draws more than a backdrop";
        // Hides the overlay and lets a frame pass, so that this panel is gone before the next one
        // opens.
        Result().Disable();
        Frames(1);
    }
}

TEST_F(ResultPanelsLookTest, TheLongestTextsDrawInKoreanAndJapanese)
{
    for (const eLanguage lang : {eLanguage::Korean, eLanguage::Japan})
    {
        // Set before the View calls, so that the panels fill in their texts in this language.
        language = lang;
        const std::string suffix = lang == eLanguage::Korean ? "_KR" : "_JP";
        Result().ViewTraitResult({});
        Frames(2);
        EXPECT_GT(Shoot("Trait" + suffix), 20u);
        // Opens straight over the trait panel: changing to another panel closes the current one,
        // so a single Disable at the end of the pass is enough.
        Result().ViewPlunderLevelUpResult({8, ePlunderRewardType::Gem, 100});
        Frames(2);
        EXPECT_GT(Shoot("PlunderLevel" + suffix), 20u);
        Result().Disable();
    }
}

// The summon-again captions, measured and laid out with the game's fonts, draw whole on the flat
// face of their buttons (between the sliced ends) in every language.
TEST_F(ResultPanelsLookTest, TheSummonAgainCaptionsFitTheirButtonsInEveryLanguage)
{
    // The round brackets matter: they make eleven copies of one entry.
    const std::vector<SummonResultStruct> items(11, {eSummonType::Skill, 1, false});
    const std::pair<eLanguage, const char*> languages[] = {{eLanguage::Korean, "KR"},
                                                           {eLanguage::English, "EN"},
                                                           {eLanguage::Japan, "JP"},
                                                           {eLanguage::China1, "CN1"},
                                                           {eLanguage::China2, "CN2"}};
    for (const auto& [lang, suffix] : languages)
    {
        language = lang;
        Result().ViewSummonResult({}, eSummonType::Skill, items, true);
        // Frames have to run before the captions' lines are read below, so that the new texts are
        // laid out.
        Frames(2);
        for (const std::string button : {"Btn_SummonSmall", "Btn_SummonLarge"})
        {
            const std::string path = Safe("UResultUI/SummonResult/ButtonLayer/" + button);
            // Adds the language and the button to any failure message from this pass, which the
            // checks alone would not tell.
            SCOPED_TRACE(std::string(suffix) + " " + button);
            // The static_cast is unchecked, so the path must lead to a node that has a
            // RectTransform.
            const auto& rect = static_cast<const engine::RectTransform&>(driver.Find(path)->transform());
            const engine::ui::Sprite* sprite =
                rect.gameObject().GetComponent<engine::ui::Image>()->activeSpriteInfo();
            ASSERT_NE(sprite, nullptr);
            // Room between the sliced ends. For example, a button 200 wide with borders of 20 on
            // both sides leaves 160 for the caption.
            const float face = rect.rect().width - sprite->border.left - sprite->border.right;
            const auto* caption = driver.Find(path + "/Text")->GetComponent<engine::ui::Label>();
            const auto& lines = caption->lines();
            // A caption that wraps to a second line fails here, and the single line is then safe
            // to take with front().
            ASSERT_EQ(lines.size(), 1u);
            // Joins the pieces that are really drawn. Without this comparison a caption cut short
            // to fit would pass the width check below.
            std::string drawn;
            for (const engine::ui::TextRun& run : lines.front().runs)
                drawn += run.text;
            EXPECT_EQ(drawn, caption->plainText()) << "drawn whole";
            EXPECT_LE(lines.front().width, face) << caption->plainText();
        }
        EXPECT_GT(Shoot(std::string("Summon_") + suffix), 20u);
        Result().Disable();
        Frames(1);
    }
}

} // namespace
