#pragma once

#include <chrono>
#include <cstdint>

// Saved dates are UTC points in time counted in 100-nanosecond ticks, so that the zero date
// (1 January of year 1, the "no date" of saves and tables) and far-future dates are representable
// and two dates compare by ticks exactly as they were stored.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

// The zero date-time: 1 January of year 1, 00:00:00 UTC.
inline constexpr DateTime DateTimeMinValue{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
// The last tick of 31 December 9999, the latest date our date texts can carry.
inline constexpr DateTime DateTimeMaxValue{std::chrono::sys_days{std::chrono::year{10000} / 1 / 1} -
                                           TimeSpan{1}};

// A wall-clock reading (any system_clock precision) as a date-time, rounded down to the tick.
template <typename Duration>
constexpr DateTime ToDateTime(std::chrono::time_point<std::chrono::system_clock, Duration> tp)
{
    return std::chrono::floor<TimeSpan>(tp);
}

// Ticks counted from the zero date-time, the number a saved date-time is compared by.
constexpr std::int64_t TicksOf(DateTime value)
{
    return (value - DateTimeMinValue).count();
}

constexpr DateTime DateTimeFromTicks(std::int64_t ticks)
{
    return DateTimeMinValue + TimeSpan{ticks};
}

// The same day at 00:00.
constexpr DateTime DateOf(DateTime value)
{
    return std::chrono::floor<std::chrono::days>(value);
}
