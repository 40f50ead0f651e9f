/*
 * Checks which app versions pass the version gate, and how connections and connection days are
 * counted. The version cases are independent rows, while the connection test feeds one record
 * through successive times, so each expectation builds on the calls before it.
 */
#include "core/Culture.h"
#include "flow/ConnectionRecord.h"
#include "flow/VersionGate.h"
#include "player/SnapshotData.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

TEST(VersionGate, ComparesMajorMinorPatchInOrder)
{
    struct Case
    {
        const char* app;
        const char* remote;
        bool passes;
    };
    // Parts compare as numbers: 1.5.3 fails against 1.5.10, though as text "3" sorts after "10". A
    // missing patch counts as 0, so 1.5 equals 1.5.0.
    for (const Case c :
         {Case{"1.4.9", "1.5.0", false}, Case{"1.5.0", "1.4.9", true}, Case{"2.0.0", "1.5.3", true},
          Case{"1.5.3", "1.5.3", true}, Case{"1.5.3", "1.5.10", false}, Case{"1.5", "1.5.0", true},
          Case{"1.0.10", "1.0.9", true}})
        EXPECT_EQ(VersionGate::Passes(c.app, c.remote), c.passes) << c.app << " vs " << c.remote;
}

TEST(VersionGate, AMalformedVersionPasses)
{
    for (const char* remote :
         {"", "1.5.x", "1..3", "1.5.3.1", "v1.5", " 1.5.3", "-1.0.0", "99999999999999999999.0"})
    {
        EXPECT_FALSE(VersionGate::Parse(remote)) << remote;
        EXPECT_TRUE(VersionGate::Passes("1.0.0", remote)) << remote;
    }
    // An unreadable app version passes too, even against a higher remote one.
    EXPECT_TRUE(VersionGate::Passes("dev", "9.9.9"));
    EXPECT_EQ(VersionGate::RemoteKey(true), "AppVersion");
    EXPECT_EQ(VersionGate::RemoteKey(false), "iosAppVersion");
}

DateTime Utc(int y, unsigned m, unsigned d, int hour)
{
    return ToDateTime(std::chrono::sys_days{std::chrono::year{y} / m / d} + std::chrono::hours(hour));
}

TEST(ConnectionRecord, CountsDaysByWholeUtcDates)
{
    SnapshotData data(DateTimeMinValue);
    ConnectionRecord::Record(data, Utc(2026, 3, 5, 23));
    EXPECT_EQ(data.ConnectDayAmount(), 1u) << "a first connection is a day";
    EXPECT_EQ(*data.LastDate(), "2026-03-05");
    ConnectionRecord::Record(data, Utc(2026, 3, 5, 23));
    EXPECT_EQ(data.ConnectDayAmount(), 1u) << "the same day again";
    ConnectionRecord::Record(data, Utc(2026, 4, 5, 1));
    EXPECT_EQ(data.ConnectDayAmount(), 2u) << "the 5th of a later month is another day";
    // Only 23 hours after the previous connection, yet a new day, because the date counts and not
    // the time elapsed.
    ConnectionRecord::Record(data, Utc(2026, 4, 6, 0));
    EXPECT_EQ(data.ConnectDayAmount(), 3u);
    ConnectionRecord::Record(data, Utc(2027, 4, 6, 0));
    EXPECT_EQ(data.ConnectDayAmount(), 4u) << "the same day of another year";
    // Five connections on four days: the repeat on 5 March adds to this count only.
    EXPECT_EQ(data.ConnectAmount(), 5u);
    EXPECT_EQ(*data.LastDate(), "2027-04-06");

    data.SetLastDate(std::string("yesterday"));
    // The date is the one last recorded, so the extra day comes from the unreadable text alone,
    // which is then overwritten.
    ConnectionRecord::Record(data, Utc(2027, 4, 6, 0));
    EXPECT_EQ(data.ConnectDayAmount(), 5u) << "an unreadable date counts as another day";
    EXPECT_EQ(*data.LastDate(), "2027-04-06");
}

} // namespace
