/*
 * Updates the save's connection counters by comparing the stored last date with the current one.
 */
#include "flow/ConnectionRecord.h"

#include "core/Culture.h"
#include "engine/Log.h"
#include "player/SnapshotData.h"

#include <string>

void ConnectionRecord::Record(SnapshotData& data, DateTime utcNow)
{
    const auto& last = data.LastDate();
    bool newDay = true;
    if (last && !last->empty())
    {
        if (const auto parsed = Culture::ParseDateTime(*last))
            newDay = DateOf(*parsed) != DateOf(utcNow);
        else
            engine::Log::Error("save field LastDate \"{}\" is not a date; counted as a new day", *last);
    }
    // After a LastDate of 2024-01-15, two starts on 2024-01-16 add two connections but one day.
    if (newDay)
        data.SetConnectDayAmount(data.ConnectDayAmount() + 1);
    // Written only after the comparison, which needs the old date.
    data.SetLastDate(Culture::FormatIsoDate(utcNow));
    data.SetConnectAmount(data.ConnectAmount() + 1);
}
