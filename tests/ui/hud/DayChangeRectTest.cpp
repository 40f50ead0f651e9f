/*
 * Checks the debug panel that moves the game on by a day: when it may appear, and what a press
 * does to the save, the clock and the day counter. The panel shows only if the build has the debug
 * tools and the debug mode was on before the bar opened, so the tests set the mode first and open
 * afterwards. A compile-time flag decides which of the two opposite cases runs and which skips
 * itself.
 */
#include "ui/hud/DayChangeRect.h"

#include "core/EditorDebug.h"
#include "core/TimeManager.h"
#include "player/SnapshotDataProperty.h"
#include "ui/hud/HudFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

class DayChangeRectTest : public testing_support::HudFixture
{
protected:
    // A test that skips before opening has made no EditorDebug, hence the null test. Otherwise the
    // object goes at once, so its mode cannot reach the next test.
    ~DayChangeRectTest() override
    {
        if (EditorDebug* debug = EditorDebug::Instance())
            engine::GameObject::DestroyImmediate(&debug->gameObject());
    }
    // Asks for the debug mode before the bar is bound, as a developer's start does.
    void OpenWithDebugMode(bool on)
    {
        engine::GameObject::Create("EditorDebug").AddComponent<EditorDebug>().SetEditorDebugMode(on);
        Open();
    }
    DayChangeRect& Panel() const { return *driver.Find(Bar("DayChange"))->GetComponent<DayChangeRect>(); }
    static std::string Button() { return Bar("DayChange/Button_DayChange"); }
    // Gives the first line of the day text. Without a line break, find returns npos and substr
    // keeps the whole text.
    std::string DayLine() const
    {
        const std::string text = driver.Text(Bar("DayChange/Text_Day"));
        return text.substr(0, text.find('\n'));
    }
};

TEST_F(DayChangeRectTest, APlayersBuildNeverShowsThePanelNorMovesTheDay)
{
    if constexpr (EditorDebug::DebugToolsBuilt)
        GTEST_SKIP() << "a build with the debug tools";
    OpenWithDebugMode(true);
    EXPECT_FALSE(driver.IsVisible(Bar("DayChange")));
    EXPECT_FALSE(driver.CanClick(Button()));
    const DateTime idle = Save().IdleRewardDate();
    const DateTime now = TimeManager::UtcNow();
    // Called directly, past the button that cannot be clicked, so the panel itself has to refuse:
    // the dates, the clock and the day count must stay put.
    Panel().DayChange();
    Panel().Enable();
    EXPECT_FALSE(driver.IsVisible(Bar("DayChange"))) << "nothing turns it on later";
    EXPECT_EQ(Save().IdleRewardDate(), idle);
    EXPECT_EQ(TimeManager::UtcNow(), now);
    EXPECT_EQ(Panel().PassedDayCount(), 1);
}

TEST_F(DayChangeRectTest, TheDebugModeLaterOnDoesNotBringThePanelBack)
{
    OpenWithDebugMode(false);
    EditorDebug::Instance()->SetEditorDebugMode(true);
    Panel().Enable();
    Frames(1);
    EXPECT_FALSE(driver.IsVisible(Bar("DayChange")));
    EXPECT_FALSE(driver.CanClick(Button()));
}

TEST_F(DayChangeRectTest, EachPressIsAMidnightAndTheSeventhStartsANewWeek)
{
    if constexpr (!EditorDebug::DebugToolsBuilt)
        GTEST_SKIP() << "the panel exists only with the debug tools";
    Save().SetVoidnessCount(10);
    Save().SetAttendanceReceivedIndex(3);
    OpenWithDebugMode(true);
    ASSERT_TRUE(driver.IsVisible(Bar("DayChange")));
    const DateTime idle = Save().IdleRewardDate();
    const DateTime attendance = Save().AttendanceLastReceivedDate();
    const DateTime clock = TimeManager::UtcNow();
    ASSERT_TRUE(driver.Click(Button()));
    EXPECT_EQ(Save().IdleRewardDate(), idle - std::chrono::days{1});
    EXPECT_EQ(Save().AttendanceLastReceivedDate(), attendance - std::chrono::days{1});
    EXPECT_EQ(Save().VoidnessCount(), 84);
    EXPECT_EQ(TimeManager::UtcNow(), clock + std::chrono::days{1});
    EXPECT_EQ(DayLine(), "0주 2일차");
    // The first press gave day 2. Five more reach day 7, still in week 0, and the seventh press
    // wraps to day 1 of week 1.
    for (int press = 2; press <= 6; ++press)
        ASSERT_TRUE(driver.Click(Button()));
    EXPECT_EQ(Panel().PassedDayCount(), 7);
    EXPECT_EQ(Panel().PassedWeekCount(), 0);
    ASSERT_TRUE(driver.Click(Button()));
    EXPECT_EQ(Panel().PassedDayCount(), 1);
    EXPECT_EQ(Panel().PassedWeekCount(), 1);
    EXPECT_EQ(DayLine(), "1주 1일차");

    // A count above the red-dot limit is kept, and the last attendance day is not moved.
    Save().SetVoidnessCount(120);
    Save().SetAttendanceReceivedIndex(7);
    const DateTime last = Save().AttendanceLastReceivedDate();
    ASSERT_TRUE(driver.Click(Button()));
    EXPECT_EQ(Save().VoidnessCount(), 120);
    EXPECT_EQ(Save().AttendanceLastReceivedDate(), last);
}

} // namespace
