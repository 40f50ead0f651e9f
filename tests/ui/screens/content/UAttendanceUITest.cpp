#include "ui/screens/content/attendance/UAttendanceUI.h"

#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/attendance/UAttendanceElementUI.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// The attendance popup opened from the top bar's attendance button.
class UAttendanceUITest : public testing_support::ContentFixture
{
protected:
    static std::string Popup(const std::string& path) { return Safe("UAttendanceUI/" + path); }
    static std::string Day(int day, const std::string& path = "Button")
    {
        return Popup(fmt::format("ElementsRect/Day{}/{}", day, path));
    }
    void OpenPopup()
    {
        ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/Btn_Attendance")));
        ASSERT_TRUE(driver.IsVisible(Popup("NameRect/Text")));
    }
    void ClosePopup() { ASSERT_TRUE(driver.Click(Popup("Btn_Exit"))); }
};

// Day 1 is claimable at once and pays; day 2 stays locked for the rest of that UTC day and opens
// the next day.
TEST_F(UAttendanceUITest, OneDayIsClaimedPerUtcDayInOrder)
{
    Open();
    OpenPopup();
    EXPECT_EQ(driver.Text(Day(1, "dayText")), "Day 1");
    EXPECT_EQ(driver.Text(Day(1, "Button/valueText")), "x100");
    EXPECT_EQ(driver.Text(Popup("InfoRect/RemainedDaysText")), "35147 days left");
    EXPECT_TRUE(driver.IsVisible(Day(1, "lightEffect")));
    EXPECT_TRUE(driver.IsVisible(Day(2, "Lock")));
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(Day(1)));
    EXPECT_EQ(Save().Gem(), gems + 100);
    EXPECT_EQ(Save().AttendanceReceivedIndex(), 1);
    EXPECT_EQ(driver.Text(Day(1, "Button/text")), "Claimed");
    EXPECT_TRUE(driver.IsVisible(Day(1, "BlockImg")));
    // The back key closes the claim's result panel and the popup.
    Frames(5);
    engine::Input::BackKey();
    Frames(10);
    OpenPopup();
    EXPECT_FALSE(driver.IsVisible(Day(2, "lightEffect")));
    const auto coins = Save().Gold();
    driver.Click(Day(2));
    EXPECT_EQ(Save().AttendanceReceivedIndex(), 1);
    EXPECT_EQ(Save().Gold(), coins);
    ClosePopup();
    Later(14h);
    OpenPopup();
    EXPECT_TRUE(driver.IsVisible(Day(2, "lightEffect")));
    ASSERT_TRUE(driver.Click(Day(2)));
    EXPECT_EQ(Save().AttendanceReceivedIndex(), 2);
}

// The claim compares the day of month only: a month after a claim, the same day of month refuses.
TEST_F(UAttendanceUITest, TheSameDayOfMonthAMonthLaterRefusesThatDay)
{
    Save().SetAttendanceReceivedIndex(1);
    Save().SetAttendanceLastReceivedDate(Player::SnapshotDataProperty().UtcNow() - std::chrono::days{30});
    Open();
    OpenPopup();
    EXPECT_FALSE(driver.IsVisible(Day(2, "lightEffect")));
    ClosePopup();
    Later(24h);
    OpenPopup();
    EXPECT_TRUE(driver.IsVisible(Day(2, "lightEffect")));
}

} // namespace
