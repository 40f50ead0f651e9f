#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <string>

// The days-left line of an event, a sale or a season: a count of days means something only while
// the end is near. Further than a year away there is no countdown at all (the line is empty), so an
// end date years off never reads "3651 days left".
class EventCountdown
{
public:
    static constexpr std::int64_t kLongestDays = 365;

    // The localised text of `key` with "{0}" the whole days from `now` to `end`, rounded up (0 once
    // ended); empty when that is more than kLongestDays.
    static std::string DaysLeft(std::int32_t key, DateTime end, DateTime now);
    // The localised text of `key` with "{0}" = `days` (no fewer than 0); empty beyond kLongestDays.
    static std::string Days(std::int32_t key, std::int64_t days);
};
