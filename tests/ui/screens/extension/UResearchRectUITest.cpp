/*
 * Runs the research screen from the hub and checks how levels, points, gems, skips and end dates
 * in the save agree with what the nodes and the side panel show. Tests prepare the save directly,
 * or through the research module where levels are concerned, and then open the screen or run
 * frames so that it reads the new state. A running research is an index with an end date, and the
 * clock passing that date completes it. Skips either act at once or wait for an advertisement,
 * which a presenter held by the test keeps open until it is closed.
 */
#include "ui/screens/content/research/UResearchRectUI.h"

#include "data/ResearchData.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "flow/AdMobManager.h"
#include "player/SnapshotDocument.h"
#include "services/AdPresenter.h"
#include "services/local/SimulatedAdProvider.h"
#include "ui/framework/SwitchImage.h"
#include "ui/screens/content/research/UResearchingFiedlUI.h"
#include "ui/screens/extension/ExtensionFixture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace
{

using namespace std::chrono_literals;

// The simulated ad as the window shows it: up until the test lets it close.
class HeldAd final : public services::AdPresenter
{
public:
    // Keeps the callback and ignores the other arguments, so no time limit ends the ad. A second
    // call before Close replaces the first callback, which is then not run.
    void Present(const std::string&, double, std::function<void()> closed) override
    {
        pending = std::move(closed);
    }
    void Close()
    {
        // The callback is taken out before it runs, so closing twice runs it once, and an ad
        // presented from inside it is not wiped afterwards.
        if (auto closed = std::exchange(pending, nullptr))
            closed();
    }
    // Non-empty while an ad is up, which a test can read to know that one was really shown.
    std::function<void()> pending;
};

// Adds node and panel paths, shortcuts for setting up a research, and an ad service that a test
// starts when it needs one.
class UResearchRectUITest : public testing_support::ExtensionFixture
{
protected:
    ~UResearchRectUITest() override
    {
        // This body runs before the members are destroyed, so the manager goes while the provider
        // it was started with is still alive. Tests without ads have no manager, and the check
        // keeps this from asking for one.
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
    }
    static std::string Screen(const std::string& path) { return Hub("ResearchRect/" + path); }
    static std::string Node(int index, const std::string& path = "BGButton")
    {
        // Node numbers are the research indices themselves, with no offset: Node(2) is
        // ResearchElement2 and its button.
        return Screen("ElementsRect/Scroll View/Viewport/Content/ResearchElement" + std::to_string(index) +
                      "/" + path);
    }
    static std::string Panel(const std::string& path) { return Screen("DescriptionRect/" + path); }
    // Shares its name with the helper that sets a research going; one text argument gives a path,
    // an index and a time change the save.
    static std::string Running(const std::string& path) { return Panel("ResearchingRect/" + path); }
    // Research levels as the save keeps them, through the research module (its bonuses follow).
    static void Levels(std::initializer_list<std::pair<std::int64_t, std::int64_t>> levels)
    {
        // Climbs one level at a time and leaves a level that is already high enough. It ends only
        // when the level is reached, so do not ask for more than a research can have.
        for (const auto& [index, level] : levels)
            while (Research().GetLevel(index) < level)
                Research().ResearchLevelup(index);
    }
    static const Data::ResearchData& Row(std::int64_t index)
    {
        // Dereferenced unchecked, so the index has to be in the table.
        return *DataManager::Get<ResearchTable>().Item(index);
    }
    int NodeLook(int index) const
    {
        return driver.Find(Node(index))->GetComponent<SwitchImage>()->CurrentState();
    }
    ::testing::AssertionResult OpenResearch()
    {
        if (auto opened = OpenHub(); !opened)
            return opened;
        return driver.Click(Hub("Research/Btn_RectOpen"));
    }
    // A research running with `left` seconds to go.
    void Running(std::int64_t index, double left)
    {
        // Writes the two fields directly: no points are paid, no prerequisite is checked and the
        // speed bonus plays no part, which lets a test choose the exact time left.
        Data().SetResearchingIndex(index);
        Data().SetResearchExpectedEndDate(Now() + Seconds(left));
    }
    // Call this before the tap that needs an ad. Without it no provider is there to present one.
    void StartAds()
    {
        services::EngagementConfig::Ads settings;
        settings.sdkKey = std::string(86, 'k');
        settings.unitId = "0123456789abcdef";
        // No loading time, so the few frames at the end are enough for an ad to be ready.
        settings.loadSeconds = 0.0;
        // The provider gets the address of the held ad, so what it shows ends up under the test's
        // control.
        ads = std::make_unique<services::SimulatedAdProvider>(settings, &ad);
        AdMobManager::Settings wiring;
        wiring.SdkKey = settings.sdkKey;
        wiring.UnitId = settings.unitId;
        AdMobManager::Instance().Start(*ads, std::move(wiring));
        Frames(3);
    }
    // The result's exit, and its closing clip.
    void CloseResult()
    {
        // A failed assertion here leaves this helper, not the test that called it. The wait below
        // is limited to 120 frames, so a result that stays up cannot hang the run.
        ASSERT_TRUE(driver.Click(ResultPanel("ResearchResult/ImageRect/Btn_Exit")));
        for (int i = 0; i < 120 && driver.IsVisible(Safe("UResultUI")); ++i)
            Frames(1);
    }

    // Declared before the provider that points to it: members are destroyed in reverse order, so
    // the provider goes first.
    HeldAd ad;
    std::unique_ptr<services::SimulatedAdProvider> ads;
};

// The node backgrounds: 0 finished, 1 open and new, 2 open and started, 3 locked.
TEST_F(UResearchRectUITest, NodeStatesFollowThePrerequisites)
{
    struct Case
    {
        const char* name;
        std::initializer_list<std::pair<std::int64_t, std::int64_t>> levels;
        int node;
        int look;
        const char* level;
    };
    // Level 9 of 10 still locks node 2 and level 10 opens it, so a prerequisite counts at its
    // maximum and not before. Node 10 stays locked with one of its two met.
    const Case cases[] = {
        {"no requirement", {}, 1, 1, "0/10"},
        {"a requirement one level short of its maximum", {{1, 9}}, 2, 3, "0/10"},
        {"a requirement at its maximum", {{1, 10}}, 2, 1, "0/10"},
        {"the requirement itself at its maximum", {{1, 10}}, 1, 0, "10/10"},
        {"started", {{1, 10}, {2, 3}}, 2, 2, "3/10"},
        {"two requirements, one met", {{1, 10}, {2, 10}, {4, 10}, {8, 10}}, 10, 3, "0/10"},
    };
    ASSERT_TRUE(OpenResearch());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Levels(c.levels);
        // Levels are changed behind the open screen, so it is closed and opened again to draw the
        // nodes from them.
        ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
        ASSERT_TRUE(driver.Click(Hub("Research/Btn_RectOpen")));
        EXPECT_EQ(NodeLook(c.node), c.look);
        EXPECT_EQ(driver.Text(Node(c.node, "BGButton/LevelField/Txt_Level")), c.level);
        ASSERT_TRUE(driver.Click(Node(c.node)));
        // Looks 1 and 2 can be researched and get the start button; finished and locked nodes get
        // the other one in its place.
        EXPECT_EQ(driver.IsVisible(Panel("Btn_reinforce")), c.look == 1 || c.look == 2);
        EXPECT_EQ(driver.IsVisible(Panel("Btn_nonRaycast")), c.look == 0 || c.look == 3);
        if (c.look == 3)
        {
            // The node in the tree reads 0/10 for a locked research, while the panel's copy of it
            // reads 0/0.
            EXPECT_EQ(driver.Text(Panel("ResearchElement/BGButton/LevelField/Txt_Level")), "0/0");
        }
        // Levels raises but does not lower, so without this the levels of one case would carry
        // over into the next.
        Data().ResearchLevelDictionary().clear();
    }
}

// Research 1 is at its maximum because node 2 needs it; research 3 is there for the speed.
TEST_F(UResearchRectUITest, ANewResearchShowsLevelOneAndStartingPaysAndEndsAfterTheSpeedBonus)
{
    // Research 3 raises the research speed by 3 % a level: 30 % at its maximum.
    Levels({{1, 10}, {3, 10}});
    const double bonus = Player::GetResearchTimeReduce();
    ASSERT_FLOAT_EQ(static_cast<float>(bonus), 1.3f);
    const std::int64_t price = Row(2).GetRequiredPoint(1);
    // Exactly the price, to show that the limit itself is enough.
    Data().SetResearchPoint(price);
    ASSERT_TRUE(OpenResearch());
    ASSERT_TRUE(driver.Click(Node(2)));
    EXPECT_EQ(driver.Text(Panel("Image_Time/Text")), "00:01:30") << "the table's time, without the bonus";
    EXPECT_EQ(driver.Text(Panel("Btn_reinforce/Img_PointFrame/CostText")), std::to_string(price));
    EXPECT_EQ(driver.Text(Panel("DescriptionField/BeforeLevelUp/Txt_Info")), "HP +0%");
    EXPECT_EQ(driver.Text(Panel("ResearchElement/BGButton/LevelField/Txt_Level")), "0/10");
    // Both recorders are emptied just before the tap, so what they hold afterwards comes from the
    // start.
    network.commits.clear();
    sounds.played.clear();
    // The end date is measured from the moment the tap takes effect, expected two frames of 1/60 s
    // from now.
    const DateTime started = Now() + Seconds(2.0 / 60.0);
    ASSERT_TRUE(driver.Click(Panel("Btn_reinforce")));
    EXPECT_EQ(Data().ResearchPoint(), 0) << "exactly enough points leave none";
    EXPECT_EQ(Data().ResearchingIndex(), 2);
    const double duration = std::chrono::duration<double>(Data().ResearchExpectedEndDate() - started).count();
    // The bonus divides the time: 90 / 1.3 is about 69.23 s. The tolerance is a little over one
    // frame of 1/60 s.
    EXPECT_NEAR(duration, 90.0 / bonus, 0.02);
    EXPECT_EQ(network.commits, std::vector<float>{1.5f});
    EXPECT_TRUE(Played(UISound::Open));
    EXPECT_TRUE(driver.IsVisible(Running("")));
    EXPECT_TRUE(driver.IsVisible(Screen("ElementsRect/Scroll View/Viewport/Content/clockImage")));
    // The panel stands over the start button: a second research cannot be started.
    Data().SetResearchPoint(1000);
    ASSERT_TRUE(driver.Click(Node(1)));
    EXPECT_FALSE(driver.CanClick(Panel("Btn_reinforce")));
    // The module is asked directly as well, past the covered button, and its refusal leaves the
    // points and the running research as they were.
    EXPECT_FALSE(Research().StartResearch(1));
    EXPECT_EQ(Data().ResearchPoint(), 1000);
    EXPECT_EQ(Data().ResearchingIndex(), 2);
}

// A save whose running research the table does not know (an older save, or a damaged one) loads
// with none running: the hub's dot stays off and a research starts as on any other day.
TEST_F(UResearchRectUITest, ARunningResearchTheTableDoesNotKnowIsClearedAtLoad)
{
    // Index 13 comes with an end date an hour ago. Were it kept, the research would count as
    // finished and light the hub's dot.
    const auto loaded = SnapshotDocument::Read(
        SnapshotDocument::Json{{"ResearchingIndex", 13},
                               {"ResearchExpectedEndDate", SnapshotDocument::WriteDate(Now() - 1h)},
                               {"ResearchPoint", 5000}},
        Now());
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorText();
    // The player is already running on the fixture's own save, so the loaded values are copied
    // into it field by field.
    Data().SetResearchingIndex(loaded.Data->ResearchingIndex());
    Data().SetResearchExpectedEndDate(loaded.Data->ResearchExpectedEndDate());
    Data().SetResearchPoint(loaded.Data->ResearchPoint());
    ASSERT_TRUE(OpenHub());
    EXPECT_FALSE(driver.IsVisible(Hub("Research/Btn_RectOpen/Img_Attention")));
    ASSERT_TRUE(driver.Click(Hub("Research/Btn_RectOpen")));
    ASSERT_TRUE(driver.Click(Node(1)));
    ASSERT_TRUE(driver.Click(Panel("Btn_reinforce")));
    EXPECT_EQ(Data().ResearchingIndex(), 1);
    EXPECT_EQ(Data().ResearchPoint(), 5000 - Row(1).GetRequiredPoint(1));
    EXPECT_TRUE(driver.IsVisible(Running("")));
}

// One point below the price, the nearest amount that must be refused.
TEST_F(UResearchRectUITest, TooFewPointsStartNothing)
{
    ASSERT_TRUE(OpenResearch());
    Data().SetResearchPoint(Row(1).GetRequiredPoint(1) - 1);
    // Going to node 2 and back makes the panel take up node 1 again after the points were set.
    ASSERT_TRUE(driver.Click(Node(2)));
    ASSERT_TRUE(driver.Click(Node(1)));
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Panel("Btn_reinforce")));
    EXPECT_TRUE(Played(UResearchRectUI::kRefusedSound));
    // Index 0 means that no research is running.
    EXPECT_EQ(Data().ResearchingIndex(), 0);
    EXPECT_EQ(Data().ResearchPoint(), Row(1).GetRequiredPoint(1) - 1);
}

TEST_F(UResearchRectUITest, ThePanelCountsDownAndPricesTheFinish)
{
    struct Case
    {
        double left;
        const char* price;
        const char* time;
    };
    // One frame passes between the set-up and the reading.
    const Case cases[] = {{1199, "200", "00:19:58"},
                          {1201, "210", "00:20:00"},
                          {3600, "600", "00:59:59"},
                          {26 * 3600 + 5 * 60 + 30, "15660", "26:05:29"}};
    // More than enough for the early cases but far below the 15660 of the last one, which is why
    // the price is red when its colour is read after the loop.
    Data().SetGem(600);
    Running(1, 5000);
    ASSERT_TRUE(OpenResearch());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.left);
        Running(1, c.left);
        Frames(1);
        // Ten gems for a minute, with a started minute counted whole: 1201 s is just over 20
        // minutes, so 21 and 210 gems. The longest case is 1565.5 minutes, so 1566 and 15660.
        EXPECT_EQ(driver.Text(Running("ButtonsRect/Btn_complete/Img_PointFrame/CostText")), c.price);
        // Part seconds are dropped, so 1199 s less one frame reads 19:58. Hours run on past 24
        // instead of turning into days.
        EXPECT_EQ(driver.Text(Running("TextRect/Image_Time/ResearchTimeTxt")), c.time);
    }
    EXPECT_EQ(driver.Find(Running("ButtonsRect/Btn_complete/Img_PointFrame/CostText"))
                  ->GetComponent<engine::ui::Label>()
                  ->color(),
              (engine::Color{1, 0, 0, 1}))
        << "short of gems";

    // Time up: the level comes once, with its result, and the count of researches done grows.
    Running(1, 1);
    sounds.played.clear();
    // At 60 frames a second 70 frames are about 1.17 s, just past the one second left.
    Frames(70);
    EXPECT_EQ(Research().GetLevel(1), 1);
    EXPECT_EQ(Data().ResearchCount(), 1);
    EXPECT_EQ(Data().ResearchingIndex(), 0);
    EXPECT_TRUE(Played(UResearchingFiedlUI::kCompletedSound));
    EXPECT_TRUE(driver.IsVisible(ResultPanel("ResearchResult")));
    EXPECT_FALSE(driver.IsVisible(Running("")));
    // Goes on after the completion, so a level or a count added again in a later frame would show.
    Frames(30);
    EXPECT_EQ(Research().GetLevel(1), 1) << "once";
    EXPECT_EQ(Data().ResearchCount(), 1);
}

TEST_F(UResearchRectUITest, FinishingWithGemsTakesThePriceAndCompletes)
{
    Running(1, 600);
    // Ten minutes at ten gems would be 100, yet the whole 200 is taken: the price does not fall
    // below 200, the same amount as for 1199 s.
    Data().SetGem(200);
    ASSERT_TRUE(OpenResearch());
    ASSERT_TRUE(driver.Click(Running("ButtonsRect/Btn_complete")));
    EXPECT_EQ(Data().Gem(), 0);
    EXPECT_EQ(Research().GetLevel(1), 1);
    EXPECT_EQ(Data().ResearchCount(), 1);
    EXPECT_FALSE(driver.IsVisible(Running("")));
}

// Covers both sides of the half hour: 1799 s and 1800 s end the research, 3600 s leaves it
// running.
TEST_F(UResearchRectUITest, ASkipFinishesTheLastHalfHourOrTakesHalfAnHourOff)
{
    struct Case
    {
        double left;
        bool running;
        double leftAfter;
    };
    // 1800 s left: the end comes 30 minutes nearer, which is now, and the late pass completes it.
    const Case cases[] = {{1799, false, 0}, {1800, false, 0}, {3600, true, 1800}};
    // With the pass a skip acts at the tap and shows no ad, so no ad service is started here.
    Data().SetIsAdvertisementPass(true);
    Running(1, 5000);
    ASSERT_TRUE(OpenResearch());
    // The level expected so far. It grows by one in a case that completes, which also catches a
    // completion counted twice.
    std::int64_t level = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.left);
        Data().SetResearchDailySkipChance(4);
        Running(1, c.left);
        // Reopening builds the running panel afresh, since a case that completed its research has
        // put it away.
        ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
        ASSERT_TRUE(driver.Click(Hub("Research/Btn_RectOpen")));
        // The time left at the tap is as set: the clock stands while the skip is tapped.
        clock().SetFrameDelta(0.0);
        Running(1, c.left);
        ASSERT_TRUE(driver.Click(Running("ButtonsRect/Btn_skip")));
        clock().SetFrameDelta(1.0 / 60.0);
        EXPECT_EQ(Data().ResearchDailySkipChance(), 3);
        EXPECT_EQ(Research().IsResearching(), c.running);
        if (c.running)
        {
            // The exact comparison works because no time passes between setting the end and
            // reading it: 3600 - 1800 is 1800.
            EXPECT_DOUBLE_EQ(Research().GetRemainedSeconds(), c.leftAfter);
            EXPECT_EQ(driver.Text(Running("ButtonsRect/Btn_skip/Img_PointFrame/countText")), "(3/4)");
        }
        else
        {
            ++level;
            // The result has to be gone before the next case can tap the screen beneath it.
            CloseResult();
        }
        EXPECT_EQ(Research().GetLevel(1), level);
    }
    // The last skip of the day takes its button away.
    Data().SetResearchDailySkipChance(1);
    // Two hours leave 5400 s after the skip, so the research still runs and the button goes
    // because no skips are left.
    Running(1, 7200);
    ASSERT_TRUE(driver.Click(Running("ButtonsRect/Btn_skip")));
    EXPECT_EQ(Data().ResearchDailySkipChance(), 0);
    EXPECT_FALSE(driver.IsVisible(Running("ButtonsRect/Btn_skip")));
}

// An ad that ends after its research did leaves the next research alone and keeps its skip.
TEST_F(UResearchRectUITest, AnAdRewardActsOnlyOnTheResearchItWasAskedFor)
{
    // No pass is set here, so the skip has to go through an ad, and its reward waits for the ad to
    // close.
    StartAds();
    Levels({{1, 10}});
    Running(2, 120);
    ASSERT_TRUE(OpenResearch());
    ASSERT_TRUE(driver.Click(Running("ButtonsRect/Btn_skip")));
    ASSERT_TRUE(ad.pending);
    // Research 2 ends while the ad plays, and research 3 starts.
    clock().Advance(121s);
    // The frames let the screen notice the passed date and complete research 2 while the ad's
    // callback is still held.
    Frames(2);
    ASSERT_EQ(Research().GetLevel(2), 1);
    Data().SetResearchPoint(1000);
    ASSERT_TRUE(Research().StartResearch(3));
    // Taken before the ad closes; a reward given to the wrong research would bring this date 30
    // minutes nearer.
    const DateTime end = Data().ResearchExpectedEndDate();
    ad.Close();
    Frames(3);
    // The skip is charged with the reward and not at the tap, so all 4 are left. The count of 1
    // below is research 2, which ended by its own clock.
    EXPECT_EQ(Data().ResearchDailySkipChance(), 4);
    EXPECT_EQ(Data().ResearchingIndex(), 3);
    EXPECT_EQ(Data().ResearchExpectedEndDate(), end);
    EXPECT_EQ(Data().ResearchCount(), 1);
}

} // namespace
