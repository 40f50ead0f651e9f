/*
 * Checks the summon panel from the first tile's flash to the offers that open after it closes.
 * Show passes a callback that counts redraws, so a test can tell when the panel calls back to its
 * opener. Gems, draw experience and purchases are set on the player before the panel is shown or
 * clicked, since the buttons, their cost colours and the offers depend on them. Reveal timing is
 * measured in frames by FlashStarts, while purchases are judged by the gem balance, the recorded
 * commits and the redraw count.
 */
#include "ui/results/UResultUI_Summon.h"

#include "data/DrawSummonTable.h"
#include "data/PartnerTable.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Sub = UResultUI::eSubUI;

class UResultUI_SummonTest : public testing_support::ResultFixture
{
protected:
    UResultUI_Summon& Summon() const { return *Result().PanelAs<UResultUI_Summon>(Sub::SummonBox); }
    static std::int64_t PartnerOf(eGradeType grade)
    {
        // The first row of the grade in table order wins. When there is none the failure is
        // recorded but the test runs on with index 0.
        for (const auto& [index, row] : DataManager::Get<PartnerTable>().GetPartnerDic())
            if (row.Grade == grade)
                return index;
        ADD_FAILURE() << "no partner of grade " << static_cast<int>(grade);
        return 0;
    }
    // Searches upward in steps of 50, so the result can lie up to 49 above the real threshold: a
    // level that starts at 120 would be found at 150. The level reached may also be higher than
    // asked for if one step crosses two thresholds.
    static std::int64_t ExpOfLevel(std::int64_t level)
    {
        const auto& table = DataManager::Get<DrawSummonTable>();
        for (std::int64_t exp = 0; exp < 10'000'000; exp += 50)
            if (table.GetLevel(exp) >= level)
                return exp;
        ADD_FAILURE() << "no summon level " << level;
        return 0;
    }
    void Show(std::vector<SummonResultStruct> items, bool buttons = true)
    {
        Result().ViewSummonResult([this] { ++redraws; }, eSummonType::Partner, items, buttons);
    }
    std::vector<SummonResultStruct> Commons(int n) const
    {
        return std::vector<SummonResultStruct>(static_cast<std::size_t>(n),
                                               {eSummonType::Partner, common, false});
    }
    bool Flashing(std::size_t tile) const
    {
        return Summon().Grid().Tile(tile).transform().Find("FadeBG")->gameObject().activeSelf();
    }
    static int Rotations(const GradeSprite& tile)
    {
        return tile.gameObject().GetComponent<engine::Animator>()->TriggerCount(
            engine::Animator::StringToHash("rotate"));
    }
    // The frame at which each tile's flash first shows, stepping up to `limit` frames.
    std::vector<std::optional<int>> FlashStarts(std::size_t tiles, int limit)
    {
        // An entry stays empty when its tile never flashed within the limit, so callers must test
        // it before reading the frame number.
        std::vector<std::optional<int>> starts(tiles);
        for (int frame = 1; frame <= limit; ++frame)
        {
            Frames(1);
            for (std::size_t i = 0; i < tiles; ++i)
                if (!starts[i] && Flashing(i))
                    starts[i] = frame;
        }
        return starts;
    }

    // Initialised after the base fixture's constructor has run, so the partner table must be
    // usable by then.
    std::int64_t common = PartnerOf(eGradeType::Common);
    int redraws = 0;
};

// After the opening clip, tiles come 4, 3, then 2 frames apart; a new Epic pops in 0.6 s, settles
// in 0.2 s, rotates and holds the reveal 1 s.
TEST_F(UResultUI_SummonTest, ThirtyFiveItemsRevealWithTheSlowerPaceOfANewEpic)
{
    auto items = Commons(35);
    items[1] = {eSummonType::Partner, PartnerOf(eGradeType::Epic), true};
    Show(items);
    EXPECT_EQ(sounds.played.front(), 20021);
    EXPECT_EQ(Summon().Grid().TileCount(), 35u);
    for (std::size_t i = 0; i < 35; ++i)
        EXPECT_EQ(Summon().Grid().Tile(i).Grade(), eGradeType::Common) << "grades hide until revealed";
    // 360 frames leave room to spare. The first flash is due at (0.35 + 0.1) * 60 = 27, the second
    // at 31, the third about 111 later at 142, and the other 32 follow 2 apart, which puts the
    // last near frame 206.
    const auto starts = FlashStarts(35, 60 * 6);
    for (std::size_t i = 0; i < 35; ++i)
        ASSERT_TRUE(starts[i]) << "tile " << i << " was revealed";
    // The opening clip (0.35 s) and the first real-time wait (0.1 s) come first.
    EXPECT_NEAR(*starts[0], 27, 2);
    EXPECT_EQ(*starts[1] - *starts[0], 4);
    // The Epic's pop, settling and hold take 1.8 s, or 108 frames, and the 3 added is the ordinary
    // pace at that point. The tolerance accepts 108 to 114.
    EXPECT_NEAR(*starts[2] - *starts[1], (0.6 + 0.2 + 1.0) * 60 + 3, 3);
    for (std::size_t i = 3; i < 35; ++i)
        EXPECT_EQ(*starts[i] - *starts[i - 1], 2) << "tile " << i;
    EXPECT_EQ(Rotations(Summon().Grid().Tile(1)), 1);
    EXPECT_EQ(Rotations(Summon().Grid().Tile(2)), 0);
    EXPECT_EQ(Summon().Grid().Tile(1).Grade(), eGradeType::Epic);
    Seconds(0.5);
    auto* animator = Summon().gameObject().GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentState(), "Final") << "the reveal ends in the final state";
}

TEST_F(UResultUI_SummonTest, SummonAgainSpendsGemsCommitsAndRestartsTheRevealWithoutTheOpening)
{
    Player::Data().SetGem(2000);
    Show(Commons(11));
    Seconds(1.0);
    // Only the summon's own commit (the daily quests drew theirs when the interface was set up).
    network.commits.clear();
    // The large summon costs 1500, so 2000 gems become 500, and the 11 tiles give way to 35.
    ASSERT_TRUE(driver.Click(Panel("SummonResult/ButtonLayer/Btn_SummonLarge")));
    EXPECT_EQ(Player::Data().Gem(), 500);
    EXPECT_EQ(network.commits, (std::vector<float>{1.5f}));
    EXPECT_EQ(redraws, 1);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < Summon().Grid().TileCount(); ++i)
        shown += Summon().Grid().Tile(i).gameObject().activeSelf();
    EXPECT_EQ(shown, 35u);
    EXPECT_NE(Summon().gameObject().GetComponent<engine::Animator>()->CurrentState(), "Open");
    EXPECT_EQ(driver.Text(Panel("SummonResult/Gem")), "500");
    // Eight frames are enough only without the opening clip: the 0.1 s wait alone is 6 frames,
    // while a first showing needs about 27.
    Frames(8);
    EXPECT_TRUE(Flashing(0)) << "the reveal restarted at once";
    EXPECT_FALSE(driver.IsInteractable(Panel("SummonResult/ButtonLayer/Btn_SummonLarge")));
}

TEST_F(UResultUI_SummonTest, TheButtonsFollowTheGemsHeld)
{
    struct Case
    {
        std::int64_t gems;
        bool small, large;
    };
    // The values sit on both sides of the two prices, 500 and 1500, and holding exactly the price
    // is enough. The panel is not closed between cases, so each Show must refresh the buttons
    // itself.
    for (const Case c :
         {Case{1499, true, false}, Case{500, true, false}, Case{499, false, false}, Case{1500, true, true}})
    {
        Player::Data().SetGem(c.gems);
        Show(Commons(3));
        EXPECT_EQ(driver.IsInteractable(Panel("SummonResult/ButtonLayer/Btn_SummonSmall")), c.small)
            << c.gems;
        EXPECT_EQ(driver.IsInteractable(Panel("SummonResult/ButtonLayer/Btn_SummonLarge")), c.large)
            << c.gems;
        const auto* cost = Summon().transform().Find("ButtonLayer/Btn_SummonLarge/Img_OwnRect/Text");
        EXPECT_EQ(cost->gameObject().GetComponent<engine::ui::Label>()->color().g, c.large ? 1.0f : 0.0f);
    }
    Result().Disable();
    Player::Data().SetGem(499);
    Show(Commons(3), false);
    EXPECT_FALSE(driver.IsVisible(Panel("SummonResult/ButtonLayer/Btn_SummonSmall")));
    // Called directly because the buttons are hidden. It asks for 500 with 499 held, and the
    // balance must stay put.
    Summon().OnClickSummon(500, 11);
    EXPECT_EQ(Player::Data().Gem(), 499) << "a click that still arrives changes nothing";
}

// Each offer opens once per device; the two package kinds are told apart.
TEST_F(UResultUI_SummonTest, TheOneTimeOffersOpenOnCloseOnceAndSetTheirKeys)
{
    Player::Data().SetSkillDrawEXP(ExpOfLevel(6));
    Player::Data().SetPartnerDrawEXP(ExpOfLevel(6));
    Show(Commons(1));
    ASSERT_TRUE(driver.Click(Panel("SummonResult/ButtonLayer/Btn_Exit")));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(redraws, 1) << "the caller redraws on close";
    Result().ViewResearchResult(1, 1);
    EXPECT_EQ(redraws, 1) << "a switch after the close closes nothing again";
    Result().Disable();
    EXPECT_TRUE(ScreenShown(GameUI::Row::SkillPackagePopupUI));
    EXPECT_TRUE(ScreenShown(GameUI::Row::U3typesPopupUI));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("스킬레벨"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("동료레벨"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("장비레벨"));
    // Only the popups are closed; the two keys stay set. The skill and partner levels still
    // qualify in the second half, so those offers staying shut shows that the keys hold them back.
    UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::SkillPackagePopupUI)->Disable();
    UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::U3typesPopupUI)->Disable();

    Player::Data().SetEquipmentDrawEXP(ExpOfLevel(6));
    // The equipment level now qualifies too, but the entry's presence alone blocks the offer,
    // whatever its value, and no key is written for it.
    Player::Data().PurchasingState().insert_or_assign("3mythspackage_01", 0);
    Show(Commons(1));
    ASSERT_TRUE(driver.Click(Panel("SummonResult/ButtonLayer/Btn_Exit")));
    EXPECT_FALSE(ScreenShown(GameUI::Row::SkillPackagePopupUI));
    EXPECT_FALSE(ScreenShown(GameUI::Row::U3typesPopupUI)) << "a package taken even 0 times counts as taken";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("장비레벨"));
}

} // namespace
