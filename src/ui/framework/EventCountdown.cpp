#include "ui/framework/EventCountdown.h"

#include "data/LocalizingManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

std::string EventCountdown::DaysLeft(std::int32_t key, DateTime end, DateTime now)
{
    const std::chrono::duration<double, std::ratio<86400>> left = end - now;
    const auto days = static_cast<std::int64_t>(std::ceil(std::max(0.0, left.count())));
    if (days > kLongestDays)
        return {};
    return LocalizingManager::GetLocalizing(key, days);
}
