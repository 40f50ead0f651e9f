/*
 * Turns a remaining time into a localised day count, with DaysLeft rounding up and Days applying
 * the limits.
 */
#include "ui/framework/EventCountdown.h"

#include "data/LocalizingManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

std::string EventCountdown::DaysLeft(std::int32_t key, DateTime end, DateTime now)
{
    // 36 hours give 1.5, so 2 days; 365.2 days become 366 and an empty line.
    const std::chrono::duration<double, std::ratio<86400>> left = end - now;
    return Days(key, static_cast<std::int64_t>(std::ceil(left.count())));
}

std::string EventCountdown::Days(std::int32_t key, std::int64_t days)
{
    if (days > kLongestDays)
        return {};
    return LocalizingManager::GetLocalizing(key, std::max<std::int64_t>(0, days));
}
