/*
 * Checks the summon cards of the store: which buttons can be pressed, what a summon costs and
 * adds, how the bonus countdown runs and how level and experience are drawn. A summon takes its
 * price or its bonus use from the save, adds to it, and shows the items on the result screen,
 * where the tests count the visible tiles. The buttons depend on gems, tutorial progress and
 * waiting time together, so each test fixes the conditions it is not about.
 */
#include "data/DrawSummonTable.h"
#include "engine/ui/Image.h"
#include "player/PlayerSkill.h"
#include "ui/framework/GradeSprite.h"
#include "ui/framework/SwitchButton.h"
#include "ui/results/UResultUI.h"
#include "ui/results/UResultUI_Summon.h"
#include "ui/screens/store/UStoreSummonElement.h"
#include "ui/store/StoreFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using Card = UStoreSummonElement;

class UStoreSummonTest : public testing_support::StoreFixture
{
protected:
    static std::string Skill(const std::string& path)
    {
        return Store("SummonContents/Viewport/Content/SkillSummon/" + path);
    }
    static std::string Amount(const char* button) { return Skill(std::string(button) + Card::kButtonAmount); }
    static std::string Title(const char* button) { return Skill(std::string(button) + Card::kButtonTitle); }
    // Compares with pure opaque red exactly, so another shade counts as not red.
    bool Red(const char* button) const
    {
        return LabelAt(Amount(button)).color() == engine::Color(1, 0, 0, 1);
    }
    // Counts the tiles that are switched on, not those the grid holds, since a grid may keep more
    // tiles than the last summon used. Call it after a summon, when the result screen has its
    // panel.
    std::size_t Revealed() const
    {
        auto* result =
            dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
        const auto& grid = result->PanelAs<UResultUI_Summon>(UResultUI::eSubUI::SummonBox)->Grid();
        std::size_t shown = 0;
        for (std::size_t i = 0; i < grid.TileCount(); ++i)
            shown += grid.Tile(i).gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    static std::int64_t ExpOfLevel(std::int64_t level)
    {
        return DataManager::Get<DrawSummonTable>().Item(level)->RequireEXP;
    }
};

TEST_F(UStoreSummonTest, FiveHundredGemsDrawElevenAndLeaveBothSummonsRed)
{
    // Exactly the price of the small summon and a third of the large one, so the first is open,
    // the second is not, and one draw empties the balance.
    Save().SetGem(500);
    OpenStore();
    EXPECT_TRUE(driver.IsInteractable(Skill(Card::kSmall)));
    EXPECT_FALSE(driver.IsInteractable(Skill(Card::kLarge)));
    EXPECT_FALSE(Red(Card::kSmall));
    EXPECT_TRUE(Red(Card::kLarge));
    EXPECT_EQ(driver.Text(Amount(Card::kSmall)), "500");
    EXPECT_EQ(driver.Text(Amount(Card::kLarge)), "1500");

    ASSERT_TRUE(driver.Click(Skill(Card::kSmall)));
    EXPECT_EQ(Save().Gem(), 0);
    // The experience grows by one for each item drawn, so it equals the number of items.
    EXPECT_EQ(Save().SkillDrawEXP(), Card::kSmallCount) << "each item adds its experience";
    EXPECT_TRUE(Red(Card::kSmall));
    EXPECT_TRUE(Red(Card::kLarge));
    EXPECT_FALSE(driver.Find(Skill(Card::kSmall))->GetComponent<SwitchButton>()->interactable());
    EXPECT_FALSE(driver.Find(Skill(Card::kLarge))->GetComponent<SwitchButton>()->interactable());
    EXPECT_EQ(Revealed(), static_cast<std::size_t>(Card::kSmallCount));
    ASSERT_FALSE(network.commits.empty());
    EXPECT_FLOAT_EQ(network.commits.back(), 1.5f);
}

TEST_F(UStoreSummonTest, AKindWhoseTutorialIsNotDoneHasEveryButtonOff)
{
    // Takes one bit out of the finished guides. The skill card goes off while the partner card,
    // checked last, keeps working.
    Save().SetGuideBitMask(kSummonGuides & ~0x200);
    // More than any price on the card, so a lack of gems cannot be what turns the buttons off.
    Save().SetGem(100000);
    OpenStore();
    for (const char* button : {Card::kSmall, Card::kLarge, Card::kBonus})
        EXPECT_FALSE(driver.Find(Skill(button))->GetComponent<SwitchButton>()->interactable()) << button;
    EXPECT_TRUE(driver.Find(Store("SummonContents/Viewport/Content/PartnerSummon/Btn_SummonLarge"))
                    ->GetComponent<SwitchButton>()
                    ->interactable());
}

// The bonus summon behind the ad (the ad pass skips it): one of two used, then a red countdown
// from 14:59 until it may be taken again.
TEST_F(UStoreSummonTest, TheBonusSummonWaitsFifteenMinutesWithARedCountdown)
{
    Save().SetIsAdvertisementPass(true);
    // The bonus level is also the number of items: level 5 draws five, then rises to 6, which the
    // title shows once the wait is over.
    Save().SetDrawSkillBonusLevel(5);
    OpenStore();
    EXPECT_EQ(driver.Text(Amount(Card::kBonus)), "2/2");
    EXPECT_EQ(driver.Text(Title(Card::kBonus)), "Bonus x5");
    const std::int64_t ads = Save().AdvertisementCount();
    network.commits.clear();

    ASSERT_TRUE(driver.Click(Skill(Card::kBonus)));
    EXPECT_EQ(Save().AdvertisementCount(), ads + 1) << "the pass counts a watched ad";
    EXPECT_EQ(Revealed(), 5u);
    EXPECT_EQ(Save().DrawSkillBonusLevel(), 6);
    EXPECT_EQ(driver.Text(Amount(Card::kBonus)), "1/2");
    EXPECT_FALSE(driver.Find(Skill(Card::kBonus))->GetComponent<SwitchButton>()->interactable());
    EXPECT_EQ(network.commits.size(), 1u) << "the bonus summon is saved like a paid one";
    Frames(2);
    // Reads the label's raw text to see the colour tag. The later check through the driver gets
    // the same kind of text without it.
    EXPECT_EQ(LabelAt(Title(Card::kBonus)).text(), "<color=red>14:59</color>");
    // From 14:59 this leaves 00:59, and the minute added afterwards ends the wait.
    clock().Advance(14min);
    Frames(2);
    EXPECT_EQ(driver.Text(Title(Card::kBonus)), "00:59");
    clock().Advance(1min);
    Frames(2);
    EXPECT_TRUE(driver.Find(Skill(Card::kBonus))->GetComponent<SwitchButton>()->interactable());
    EXPECT_EQ(driver.Text(Title(Card::kBonus)), "Bonus x6");
}

TEST_F(UStoreSummonTest, TheTopLevelShowsAFullBarAndTheSizeOfItsLastStep)
{
    // Five points past the last requirement, so the level has to stop at 10 and the bar must not
    // run over.
    Save().SetSkillDrawEXP(ExpOfLevel(10) + 5);
    Save().SetPartnerDrawEXP(ExpOfLevel(3) + 100);
    OpenStore();
    EXPECT_EQ(driver.Text(Skill(Card::kLevel)), "Lv10");
    EXPECT_FLOAT_EQ(driver.Find(Skill(Card::kFill))->GetComponent<engine::ui::Image>()->fillAmount(), 1.0f);
    // There is no next level to count towards, so the label gives the size of the step from level
    // 9 to 10 and not the five extra points.
    EXPECT_EQ(driver.Text(Skill(Card::kExp)), std::to_string(ExpOfLevel(10) - ExpOfLevel(9)));

    const std::string partner = Store("SummonContents/Viewport/Content/PartnerSummon/");
    EXPECT_EQ(driver.Text(partner + Card::kLevel), "Lv3");
    // Progress is counted from the start of the level: 100 points past level 3 show as 100, not as
    // the total experience.
    EXPECT_EQ(driver.Text(partner + Card::kExp), fmt::format("100/{}", ExpOfLevel(4) - ExpOfLevel(3)));
    EXPECT_FLOAT_EQ(driver.Find(partner + Card::kFill)->GetComponent<engine::ui::Image>()->fillAmount(),
                    100.0f / static_cast<float>(ExpOfLevel(4) - ExpOfLevel(3)));
}

// Every opening holds one set of the card's gem handlers, not one more each time.
TEST_F(UStoreSummonTest, ReopeningTheStoreKeepsOneGemHandlerPerCard)
{
    OpenStore();
    // Taken with the store open, so it includes the cards' own handlers. If one were left behind
    // at each closing, the count would be higher after three rounds.
    const std::size_t held = Save().OnChangedGem.Count();
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(driver.Click(Store(UStoreUI::kExit)));
        OpenStore();
    }
    EXPECT_EQ(Save().OnChangedGem.Count(), held);
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kExit)));
    // Less than before and not zero, because others may follow the gems while the store is closed.
    EXPECT_LT(Save().OnChangedGem.Count(), held) << "a closed store follows no gems";
}

} // namespace
