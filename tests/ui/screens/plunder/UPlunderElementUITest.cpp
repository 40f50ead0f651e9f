#include "ui/screens/content/plunder/UPlunderElementUI.h"

#include "core/DigitExtension.h"
#include "data/PlunderData.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SwitchImage.h"
#include "ui/screens/plunder/PlunderFixture.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// Building 1 makes bronze every 30 s; the main character (1) works there.
class UPlunderElementUITest : public testing_support::PlunderFixture
{
protected:
    explicit UPlunderElementUITest(bool tutorialDone = true) : PlunderFixture(tutorialDone) { Assign(1, 1); }

    UPlunderElementUI& Building1() const { return Plunder().Element(0); }
    double Reward() const { return Model().GetRewardCycle(1); }
    double Cap() const { return Model().GetMaxStorage(1); }
    std::string Shown(double amount) const { return DigitExtension::ToCurrencyStringZeroPoint(amount); }
    double SavedStack() const { return Data().PlunderBuildingAccumulatedAssets().at("1"); }
    float Gauge() const
    {
        return driver.Find(Row(1, "ProgressRect/Gauge"))->GetComponent<SwitchImage>()->fillAmount();
    }
    void Collect() { ASSERT_TRUE(driver.Click(Row(1, "ProgressRect"))); }
    // Frames of 1/60 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

class UPlunderElementUITutorialTest : public UPlunderElementUITest
{
protected:
    UPlunderElementUITutorialTest() : UPlunderElementUITest(false) {}
};

// With the game's fonts, in every language: a locked building's opening level reads whole at the size
// of the map's counts, and its name at more than the fine print's.
TEST_F(UPlunderElementUITest, ALockedBuildingsLevelAndNameReadOnTheMap)
{
    testing_support::RealFonts fonts;
    const auto size = [this](const std::string& path)
    { return driver.Find(path)->GetComponent<engine::ui::Label>()->fontSize(); };
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        SCOPED_TRACE(static_cast<int>(lang));
        language = lang;
        OpenPlunder();
        const std::string count = Row(1, "ProgressRect/RewardRect/Text");
        int locked = 0;
        for (int building = 2; building <= 8; ++building)
        {
            const std::string level = Row(building, "ConditionRect/text");
            if (!driver.IsVisible(level))
                continue;
            ++locked;
            EXPECT_TRUE(driver.DrawsWhole(level)) << building;
            EXPECT_GE(size(level), size(count)) << building;
            EXPECT_GT(size(Row(building, "NameText")), size(Row(building, "LevelField/Text"))) << building;
        }
        EXPECT_GT(locked, 0);
        ClosePlunder();
    }
}

TEST_F(UPlunderElementUITest, AnAbsenceIsSettledWhenTheScreenOpensUpToTheCapWithTheRedDot)
{
    struct Case
    {
        std::chrono::seconds away;
        double stored;
        bool full;
        float gauge;
    };
    // Ten minutes and half a cycle: 20 cycles and the gauge half way; two hours over a stored
    // pile: the cap.
    const Case cases[] = {{615s, 4.0, false, 0.5f}, {2h, 100.0, true, 1.0f}};
    for (const Case& c : cases)
    {
        Data().PlunderBuildingAccumulatedAssets().insert_or_assign("1", c.stored);
        Data().PlunderBuildingLastReceivedDate().insert_or_assign("1", DateText(clock().UtcNow()));
        raised.clear();
        Away(c.away);
        OpenPlunder();
        const double expected = c.full ? Cap() : c.stored + 20 * Reward();
        EXPECT_DOUBLE_EQ(Building1().StackedAssets(), expected) << c.away.count();
        EXPECT_EQ(driver.Text(Row(1, "ProgressRect/RewardRect/Text")), Shown(expected));
        EXPECT_NEAR(Gauge(), c.gauge, 0.02f) << c.away.count();
        EXPECT_DOUBLE_EQ(SavedStack(), expected) << "the save holds what was settled";
        EXPECT_EQ(raised, c.full ? std::vector<bool>{true} : std::vector<bool>{}) << c.away.count();
        EXPECT_EQ(driver.IsVisible(Menu("Btn_ExtensionContents") + "/Img_Attention"), c.full);
        ClosePlunder();
    }
}

TEST_F(UPlunderElementUITest, TheGaugeAddsACycleEachTimeItFillsWhileTheScreenIsOpen)
{
    OpenPlunder();
    ASSERT_DOUBLE_EQ(Building1().StackedAssets(), 0);
    // The cycle runs from the saved date, which the assignment set before the screen opened.
    Seconds(29.8 - SecondsSinceReceived(1));
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 0);
    EXPECT_NEAR(Gauge(), 29.8f / 30.0f, 0.01f);
    Seconds(0.4);
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), Reward());
    EXPECT_LT(Gauge(), 0.05f) << "the time beyond the cycle goes with it";
    Seconds(60.0);
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 3 * Reward());
    EXPECT_EQ(driver.Text(Row(1, "ProgressRect/RewardRect/Text")), Shown(3 * Reward()));
}

// Closing writes the pile and a date set back by the cycle under way: opening again at once
// neither counts the screen's cycles a second time nor loses the part of a cycle.
TEST_F(UPlunderElementUITest, ClosingWritesAPileAndADateThatAgree)
{
    OpenPlunder();
    Seconds(75.0);
    ASSERT_DOUBLE_EQ(Building1().StackedAssets(), 2 * Reward());
    ClosePlunder();
    EXPECT_DOUBLE_EQ(SavedStack(), 2 * Reward());
    EXPECT_NEAR(SecondsSinceReceived(1), 15.0, 1.0);
    OpenPlunder();
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 2 * Reward());
    EXPECT_NEAR(Building1().ElapsedTime(), 15.0f, 1.0f);
    Seconds(15.5);
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 3 * Reward());
}

// The open screen earns by the clock, as an absence is settled: a minute under a rewarded ad (game
// time stopped) and one hour-long frame (the machine slept) each count all their cycles, and the
// save holds them with a date that keeps the part of a cycle under way.
TEST_F(UPlunderElementUITest, TheOpenScreenEarnsByTheClockWhateverTheFramesDo)
{
    OpenPlunder();
    const double since = SecondsSinceReceived(1);
    engine::Time::SetTimeScale(0.0f);
    Seconds(60.0);
    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    const double cycles = std::floor((since + 60.0 + 1.0 / 60.0) / 30.0);
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), cycles * Reward()) << "the ad's minute counts";
    clock().SetFrameDelta(3600.0);
    Frames(1);
    clock().SetFrameDelta(1.0 / 60.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), (cycles + 120) * Reward()) << "the hour counts";
    EXPECT_DOUBLE_EQ(SavedStack(), (cycles + 120) * Reward());
    EXPECT_LT(SecondsSinceReceived(1), 30.0) << "only the cycle under way is left to count";
    ClosePlunder();
    Away(10s);
    OpenPlunder();
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), (cycles + 120) * Reward()) << "nothing counted twice";
}

TEST_F(UPlunderElementUITest, ADateAfterNowCountsNothingKeepsThePileAndStartsAgainFromNow)
{
    Data().PlunderBuildingAccumulatedAssets().insert_or_assign("1", 50.0);
    Data().PlunderBuildingLastReceivedDate().insert_or_assign("1", DateText(clock().UtcNow() + 3h));
    OpenPlunder();
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 50);
    EXPECT_NEAR(SecondsSinceReceived(1), 0.0, 1.0);
    ClosePlunder();
    Away(61s);
    OpenPlunder();
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 50 + 2 * Reward());
}

// The pile leaves the building before it is granted: a second tap while the first collection's
// result is still pending (here its overlay was hidden from outside, so the collection never
// ends) finds nothing to grant.
TEST_F(UPlunderElementUITest, ACollectionGrantsOnceAlsoWhenItsResultIsHiddenFromOutside)
{
    Away(1h);
    OpenPlunder();
    const double pile = Building1().StackedAssets();
    const double bronze = Data().TreasureBronze();
    ASSERT_GE(pile, 1.0);
    Collect();
    EXPECT_TRUE(ResultShown());
    EXPECT_DOUBLE_EQ(Data().TreasureBronze(), bronze + pile);
    EXPECT_DOUBLE_EQ(SavedStack(), 0) << "taken from the save in the same frame as the grant";
    EXPECT_NEAR(SecondsSinceReceived(1), 0.0, 1.0);
    EXPECT_FALSE(driver.CanClick(Row(1, "ProgressRect"))) << "the result covers the map";

    Result().HideOverlay();
    Frames(2);
    Collect();
    EXPECT_DOUBLE_EQ(Data().TreasureBronze(), bronze + pile);
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(raised.back(), false) << "the red dot goes with the collection";
}

TEST_F(UPlunderElementUITest, AResultClosedNormallyEndsTheCollectionAndRedrawsTheTreasure)
{
    Away(1h);
    OpenPlunder();
    const double pile = Building1().StackedAssets();
    Collect();
    // Level results follow the income; each is closed in turn.
    CloseResults();
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(driver.Text(Screen("OwnedAssetsRect/BronzeRect/Text_Value")), Shown(pile));
    EXPECT_EQ(driver.Text(Row(1, "ProgressRect/RewardRect/Text")), "0");
}

TEST_F(UPlunderElementUITutorialTest, TheTutorialsFirstBigCollectionShowsNoResultTheNextDoes)
{
    // 80 cycles: 200 bronze, and experience for two levels without a reward box.
    Away(40min);
    OpenPlunder();
    const double pile = Building1().StackedAssets();
    ASSERT_GE(pile, 200.0);
    Collect();
    EXPECT_FALSE(ResultShown());
    EXPECT_DOUBLE_EQ(Data().TreasureBronze(), pile);
    EXPECT_EQ(driver.Text(Screen("OwnedAssetsRect/BronzeRect/Text_Value")), Shown(pile));
    ClosePlunder();
    Away(1h);
    OpenPlunder();
    Collect();
    EXPECT_TRUE(ResultShown());
}

TEST_F(UPlunderElementUITest, WithoutACharacterABuildingEarnsNothingAndItsGaugeOpensTheDetail)
{
    Assign(1, 0);
    Data().PlunderBuildingAccumulatedAssets().insert_or_assign("1", 7.0);
    Away(1h);
    OpenPlunder();
    EXPECT_DOUBLE_EQ(Building1().StackedAssets(), 7);
    EXPECT_NEAR(SecondsSinceReceived(1), 0.0, 1.0) << "the time without a character is not counted";
    EXPECT_TRUE(driver.IsVisible(Row(1, "ProgressRect/NotInvadingRect/Icon")));
    EXPECT_FALSE(driver.IsVisible(Row(1, "ProgressRect/RewardRect")));
    Collect();
    EXPECT_TRUE(Plunder().IsZoomingIn());
    EXPECT_TRUE(driver.IsVisible(Detail("TopRect/BG_Topic/Text_Subject")));
}

TEST_F(UPlunderElementUITest, BuildingsAboveThePlunderLevelShowTheirUnlockLevel)
{
    OpenPlunder();
    const Data::PlunderData& third = *Plunder().Element(2).PlunderData();
    ASSERT_GT(third.UnlockLevel, Data().PlunderPlayerLevel());
    EXPECT_TRUE(driver.IsVisible(Row(3, "ConditionRect/text")));
    EXPECT_NE(driver.Text(Row(3, "ConditionRect/text")).find(std::to_string(third.UnlockLevel)),
              std::string::npos);
    EXPECT_FALSE(driver.IsVisible(Row(3, "ProgressRect")));
    EXPECT_FALSE(driver.CanClick(Row(3, "BGButton")));
    EXPECT_EQ(driver.Text(Row(1, "LevelField")), "1");
}

} // namespace
