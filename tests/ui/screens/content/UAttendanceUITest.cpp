#include "ui/screens/content/attendance/UAttendanceUI.h"

#include "core/ClientConst.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RealFonts.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/attendance/UAttendanceElementUI.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using namespace std::chrono_literals;

// The attendance popup opened from the top bar's attendance button.
class UAttendanceUITest : public testing_support::ContentFixture
{
protected:
    static std::string Popup(const std::string& path) { return Safe("UAttendanceUI/" + path); }
    static std::string Bar(const std::string& path) { return Safe("UPlayerPropertyUI/" + path); }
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

// The event period names the day the event began and stands on the caption's line, clear of it, in
// every language, also when the game's fonts open after the interface is set up (as at a start).
TEST_F(UAttendanceUITest, TheEventPeriodNamesItsFirstDayBesideItsCaption)
{
    Open();
    testing_support::RealFonts fonts;
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        language = lang;
        OpenPopup();
        const std::string period = Popup("InfoRect/eventText");
        EXPECT_NE(driver.DrawnText(period).find("2023-03-24"), std::string::npos) << driver.DrawnText(period);
        EXPECT_TRUE(driver.DrawsWhole(period));
        const engine::Rect caption = driver.DrawnTextRect(Popup("InfoRect/durationText"));
        const engine::Rect drawn = driver.DrawnTextRect(period);
        EXPECT_GE(drawn.x, caption.x + caption.width + 4.0f) << static_cast<int>(lang);
        EXPECT_NEAR(drawn.y, caption.y, 1.0f) << "one line, " << static_cast<int>(lang);
        ClosePopup();
    }
}

// The days left count down on the popup and the top bar's button only in the event's last year;
// with the end further away neither shows a count.
TEST_F(UAttendanceUITest, TheDaysLeftShowOnlyInTheEventsLastYear)
{
    struct Case
    {
        std::chrono::hours beforeEnd;
        std::string shown;
    };
    const Case cases[] = {
        {std::chrono::hours{24 * 400}, ""},
        {std::chrono::hours{24 * 365}, "Days left: 365"},
        {std::chrono::hours{24 * 9 + 1}, "Days left: 10"},
        {std::chrono::hours{1}, "Days left: 1"},
    };
    Open();
    for (const Case& c : cases)
    {
        clock().SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            ClientConst::AttendanceEventEndDate() - c.beforeEnd));
        UPlayerPropertyUI::Current()->RefreshAttendanceBtn();
        Frames(1);
        EXPECT_EQ(driver.Text(Bar("ButtonsRect/Btn_Attendance/RemainedDayText")), c.shown)
            << c.beforeEnd.count() << " h before the end";
        OpenPopup();
        EXPECT_EQ(driver.Text(Popup("InfoRect/RemainedDaysText")), c.shown)
            << c.beforeEnd.count() << " h before the end";
        ClosePopup();
        Frames(10);
    }
}

// Day 1 is claimable at once and pays; day 2 stays locked for the rest of that UTC day and opens
// the next day. The bubble asks for the claim while one is open and says goodbye once it is made.
TEST_F(UAttendanceUITest, OneDayIsClaimedPerUtcDayInOrder)
{
    Open();
    OpenPopup();
    EXPECT_EQ(driver.Text(Day(1, "dayText")), "Day 1");
    EXPECT_EQ(driver.Text(Day(1, "Button/valueText")), "x100");
    EXPECT_TRUE(driver.IsVisible(Day(1, "lightEffect")));
    EXPECT_TRUE(driver.IsVisible(Day(2, "Lock")));
    EXPECT_EQ(driver.Text(Popup("DecoRect/Bubble/text")), "Claim today's reward!");
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(Day(1)));
    EXPECT_EQ(Save().Gem(), gems + 100);
    EXPECT_EQ(Save().AttendanceReceivedIndex(), 1);
    EXPECT_EQ(driver.Text(Day(1, "Button/text")), "Done");
    EXPECT_TRUE(driver.IsVisible(Day(1, "BlockImg")));
    // The back key closes the claim's result panel and the popup.
    Frames(5);
    engine::Input::BackKey();
    Frames(10);
    OpenPopup();
    EXPECT_FALSE(driver.IsVisible(Day(2, "lightEffect")));
    EXPECT_EQ(driver.Text(Popup("DecoRect/Bubble/text")), "See you again tomorrow!");
    const auto coins = Save().Gold();
    driver.Click(Day(2));
    EXPECT_EQ(Save().AttendanceReceivedIndex(), 1);
    EXPECT_EQ(Save().Gold(), coins);
    ClosePopup();
    Later(14h);
    OpenPopup();
    EXPECT_TRUE(driver.IsVisible(Day(2, "lightEffect")));
    EXPECT_EQ(driver.Text(Popup("DecoRect/Bubble/text")), "Claim today's reward!");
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
