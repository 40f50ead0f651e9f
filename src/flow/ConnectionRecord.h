#pragma once

#include "core/DateTime.h"

class SnapshotData;

// The save's count of connections and of days with a connection, kept at every start.
class ConnectionRecord
{
public:
    // One more connection; one more day when the last one was on another UTC date (or never).
    // LastDate becomes today's UTC date as "yyyy-MM-dd". A LastDate that does not read is logged
    // and counts as another day.
    static void Record(SnapshotData& data, DateTime utcNow);
};
