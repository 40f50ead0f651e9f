/*
 * Checks the result panels for upgrades, characters, skills, traits, relics and research: their
 * texts, sounds and timing, and what is left after closing. Each test opens a panel through its
 * View call and closes it with the panel's own button. Where a panel shows a table row, the
 * expected text is built from that row and the localized strings, so the checks follow the data.
 * Animated panels are stepped with Seconds, and the checks sit shortly before or after a phase
 * ends. Where a panel takes a callback, a counter shows how often it ran.
 */
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/RelicTable.h"
#include "data/ResearchTable.h"
#include "data/SkillTable.h"
#include "engine/Animator.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/GradeSprite.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/USpineGUIContainer.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/UResultUI_Upgrade.h"

#include <gtest/gtest.h>

namespace
{

using Sub = UResultUI::eSubUI;

class ProgressResultsTest : public testing_support::ResultFixture
{
protected:
    // The path must name the object that carries the label itself. The text comes back raw, with
    // any color tags still in it.
    std::string Label(const std::string& path) const
    {
        return driver.Find(Panel(path))->GetComponent<engine::ui::Label>()->text();
    }
};

TEST_F(ProgressResultsTest, AnUpgradeListsEachLevelChangeAndReusesItsTiles)
{
    // The stored level is the one after the upgrade and must be set before the view, because the
    // old level is worked out from it: 7 - 4 = 3.
    Player::Data().SkillLevelDictionary().insert_or_assign("1", 7);
    // Both entries gain 4 levels, but the flag on the second asks for the gain alone, so it reads
    // +4 without an old and a new level.
    Result().ViewUpgradeResult(eSummonType::Skill,
                               {{eSummonType::Skill, 1, 4, false}, {eSummonType::Skill, 2, 4, true}});
    const auto& grid = Result().PanelAs<UResultUI_Upgrade>(Sub::UpgradeAll)->Grid();
    ASSERT_EQ(grid.TileCount(), 2u);
    const auto count = [&](std::size_t i)
    {
        return grid.Tile(i)
            .transform()
            .Find("Text_Count")
            ->gameObject()
            .GetComponent<engine::ui::Label>()
            ->text();
    };
    EXPECT_EQ(count(0), "3▶<color=green>7</color>");
    EXPECT_EQ(count(1), "<color=green>+4</color>");
    EXPECT_EQ(grid.Tile(0).Grade(), GradeTileGrid::Lookup(eSummonType::Skill, 1).grade) << "shown at once";
    EXPECT_EQ(grid.Tile(0).transform().localScale().x, 1.0f);
    EXPECT_EQ(Label("UpgradeResult/Text_Title"), LocalizingManager::GetLocalizing(2050));

    // The shorter list reuses the first tile and keeps the second one hidden, so the tile count
    // stays at 2.
    Result().ViewUpgradeResult(eSummonType::Skill, {{eSummonType::Skill, 1, 1, false}});
    EXPECT_EQ(grid.TileCount(), 2u);
    EXPECT_FALSE(grid.Tile(1).gameObject().activeSelf()) << "a shorter list hides the rest";
    ASSERT_TRUE(driver.Click(Panel("UpgradeResult/Btn_Exit")));
    EXPECT_FALSE(OverlayShown());
    Result().ViewUpgradeResult(eSummonType::Skill, {});
    EXPECT_FALSE(OverlayShown()) << "an empty list opens nothing";
}

TEST_F(ProgressResultsTest, ANewCharacterWalksInThenItsNameAndTheExitShowAndItsPortraitGoesBack)
{
    // Portraits belong to this container. The character panel only borrows one, so the test
    // follows its parent from here to the panel and back.
    auto* pool = dynamic_cast<USpineGUIContainer*>(
        UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::SpineContainer));
    ASSERT_NE(pool, nullptr);
    // Stands in for the real portraits with a figure that has the two clips the panel plays, run
    // for the walk and idle after it.
    SpineGraphicController::SetPortraitSource(
        [](const std::string& key) -> engine::SkeletonAnimation*
        {
            auto& figure = engine::GameObject::Create("Portrait_" + key);
            auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>();
            skeleton.animations = {{"idle", 1.0f}, {"run", 0.5f}};
            return &skeleton;
        });
    const auto& row = *DataManager::Get<CharacterTable>().Item(1);
    sounds.played.clear();
    Result().ViewCharacterResult(1);
    SpineGraphicController* portrait = pool->GetGraphicController(row.SpineUIKey);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GraphicTransform()->parent(), &Result().Panel(Sub::Character)->transform())
        << "the portrait is lent to the panel";
    EXPECT_EQ(Label("CharacterResult/Text_Name"), LocalizingManager::GetLocalizing(row.NameKey));
    EXPECT_EQ(portrait->targetGraphic()->GetCurrent(0)->animation, "run");
    EXPECT_FALSE(driver.Find(Panel("CharacterResult/Btn_Exit"))->activeSelf());
    // The walk is over by now: the portrait stands within 1 unit of the center pivot and idles.
    // The exit is still hidden, so an early tap cannot cut the scene short.
    Seconds(2.6);
    EXPECT_EQ(portrait->targetGraphic()->GetCurrent(0)->animation, "idle");
    EXPECT_EQ(sounds.played.back(), 20016);
    EXPECT_NEAR(portrait->GraphicTransform()->localPosition().x,
                driver.Find(Panel("CharacterResult/CenterPivot"))->transform().localPosition().x, 1.0f);
    EXPECT_FALSE(driver.Find(Panel("CharacterResult/Btn_Exit"))->activeSelf());
    // 4.2 s in all, after which the exit must be there to click.
    Seconds(1.6);
    ASSERT_TRUE(driver.Click(Panel("CharacterResult/Btn_Exit"))) << "about 4 s after the opening";
    EXPECT_FALSE(OverlayShown());
    // On closing, the portrait must return to its container and be switched off; otherwise it
    // would stay under the panel and show up with the next result.
    EXPECT_EQ(portrait->GraphicTransform()->parent(), &pool->transform());
    EXPECT_FALSE(portrait->GraphicTransform()->gameObject().activeSelf());
    // The source is static and would outlast this test, so it is set back for those that follow.
    SpineGraphicController::SetPortraitSource(nullptr);
}

TEST_F(ProgressResultsTest, ASkillPopupIsTitledPassiveOrUnique)
{
    for (const bool passive : {true, false})
    {
        // Cleared on each pass, so the comparison below proves that one opening plays exactly one
        // sound.
        sounds.played.clear();
        Result().ViewCharacterLevelResult("Quick Hands", "Icons/SkillIcons/Hail.png", "LV 3", passive);
        // The flag changes only the title, text 551 for passive and 552 for unique; the name and
        // value are shown as they were passed in.
        EXPECT_EQ(Label("CharacterLevelResult/ImageRect/titleText"),
                  LocalizingManager::GetLocalizing(passive ? 551 : 552));
        EXPECT_EQ(Label("CharacterLevelResult/ImageRect/itemNameText"), "Quick Hands");
        EXPECT_EQ(Label("CharacterLevelResult/ImageRect/valueText"), "LV 3");
        EXPECT_EQ(sounds.played, std::vector<std::int32_t>{10004});
        ASSERT_TRUE(driver.Click(Panel("CharacterLevelResult/ImageRect/Btn_Exit")));
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(ProgressResultsTest, TheTraitConfirmationRerollsAndClosesOrOnlyCloses)
{
    // Counts the callback's runs: 0 after Cancel, and 1 after Change in a second opening.
    int rerolls = 0;
    Result().ViewTraitResult([&] { ++rerolls; });
    EXPECT_EQ(Label("TraitResult/Text_Explanation"), LocalizingManager::GetLocalizing(1127));
    ASSERT_TRUE(driver.Click(Panel("TraitResult/Btn_Cancel")));
    EXPECT_EQ(rerolls, 0);
    EXPECT_FALSE(OverlayShown());
    Result().ViewTraitResult([&] { ++rerolls; });
    ASSERT_TRUE(driver.Click(Panel("TraitResult/Btn_Change")));
    EXPECT_EQ(rerolls, 1);
    EXPECT_FALSE(OverlayShown());
    Result().ViewTraitResult({});
    ASSERT_TRUE(driver.Click(Panel("TraitResult/Btn_Change")));
    EXPECT_FALSE(OverlayShown()) << "an empty reroll only closes";
}

TEST_F(ProgressResultsTest, TheRelicClipsEndInTheRedrawWhichAlsoRunsOnceWhenClosedEarly)
{
    const auto& relic = *DataManager::Get<RelicTable>().Item(2);
    int redraws = 0;
    Result().ViewRelicResult(2, [&] { ++redraws; });
    EXPECT_EQ(Label("RelicResult/AfterLayout/FadeRect/Text_Name"),
              LocalizingManager::GetLocalizing(relic.NameKey));
    // The effect text is filled with the coefficient for level 1.
    EXPECT_EQ(
        Label("RelicResult/AfterLayout/FadeRect/Text_Description"),
        ResultAssets::FillValue(LocalizingManager::GetLocalizing(relic.InfoKey), relic.GetCoefficient(1)));
    // The name and effect stand on a lit panel, not on a near-black box over the dim.
    const engine::Color box = driver.Find(Panel("RelicResult/AfterLayout/FadeRect"))
                                  ->GetComponent<engine::ui::Image>()
                                  ->color();
    // Weighs the channels by how bright they look, green most and blue least. The weights add up
    // to 1, so white gives 1, black 0 and a grey of 0.4 gives 0.4, which would fail.
    EXPECT_GT(0.2126f * box.r + 0.7152f * box.g + 0.0722f * box.b, 0.5f);
    auto& animator = *Result().Panel(Sub::Relic)->gameObject().GetComponent<engine::Animator>();
    // The opening clip ends between 0.5 s and 0.7 s, so the two checks bracket its end.
    Seconds(0.5);
    EXPECT_EQ(animator.CurrentState(), "Open");
    Seconds(0.2);
    EXPECT_EQ(animator.CurrentState(), "End") << "the opening clip's end sets ResultEnd";
    EXPECT_EQ(redraws, 0);
    // 1.2 s in all, past the end of the closing clip, whose end runs the callback without any
    // click.
    Seconds(0.5);
    EXPECT_EQ(redraws, 1) << "the closing clip's end redraws the relic screen";
    ASSERT_TRUE(driver.Click(Panel("RelicResult/Btn_Exit")));
    // Both the clip's end and the exit button can run the redraw, so whichever comes first must
    // use it up.
    EXPECT_EQ(redraws, 1) << "not twice";

    Result().ViewRelicResult(2, [&] { ++redraws; });
    // Still inside the opening clip, so the click has to run the redraw itself.
    Seconds(0.2);
    ASSERT_TRUE(driver.Click(Panel("RelicResult/Btn_Exit")));
    EXPECT_EQ(redraws, 2) << "closed before the clips end: the redraw still runs";
    // Longer than both clips together, so a clip event left over from the early close would have
    // raised the count to 3.
    Seconds(2);
    EXPECT_EQ(redraws, 2);
}

TEST_F(ProgressResultsTest, AFinishedResearchShowsItsEffectAndClosesAfterItsClosingClip)
{
    const auto& research = *DataManager::Get<ResearchTable>().Item(1);
    // The second argument is the level reached; the effect text below uses the status value for
    // the same 3.
    Result().ViewResearchResult(1, 3);
    EXPECT_EQ(sounds.played.back(), 20029);
    EXPECT_EQ(Label("ResearchResult/ImageRect/InfoText"),
              ResultAssets::FillValue(LocalizingManager::GetLocalizing(research.InfoKey),
                                      research.GetStatusValue(3)));
    EXPECT_EQ(Label("ResearchResult/ImageRect/Text_Title"), LocalizingManager::GetLocalizing(209));
    Seconds(0.5);
    ASSERT_TRUE(driver.Click(Panel("ResearchResult/ImageRect/Btn_Exit")));
    // The click only starts the closing clip, and the overlay goes when that clip ends. It must
    // therefore still be up right after the click and be gone 0.4 s later.
    EXPECT_TRUE(OverlayShown()) << "the closing clip plays first";
    Seconds(0.4);
    EXPECT_FALSE(OverlayShown());
}

} // namespace
