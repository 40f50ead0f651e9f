#pragma once

#include "player/SnapshotData.h"

#include <string>
#include <type_traits>

// Test records whose every property differs from a new record's and from each other's.
namespace snapshot_samples
{

inline DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    using namespace std::chrono;
    return DateTime{sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s}};
}

// Numbers keep to the field's range, negative ones where it has room for them.
template <typename T>
void Fill(T& value, int field, int seed, SnapshotRange range)
{
    const int n = field * 7 + seed;
    if constexpr (std::is_same_v<T, bool>)
        value = !value;
    else if constexpr (std::is_integral_v<T>)
    {
        const auto negative = static_cast<T>(-(n + 1));
        value = std::is_signed_v<T> && field % 3 == 0 && range.Keep(negative) == negative
                    ? negative
                    : static_cast<T>(n + 2);
    }
    else if constexpr (std::is_floating_point_v<T>)
        value = static_cast<T>(n) + static_cast<T>(0.1);
    else if constexpr (std::is_same_v<T, SnapshotData::Text>)
        value = "text " + std::to_string(n);
    else if constexpr (std::is_same_v<T, std::string>)
        value = "item " + std::to_string(n);
    else if constexpr (std::is_same_v<T, DateTime>)
        // Odd ticks, so a date that loses its fraction shows.
        value = DateTimeFromTicks(TicksOf(Utc(2024, 3, 7, 16, 5, 9)) + n * 1'234'567LL);
    else if constexpr (requires { value.insert_or_assign(std::string(), value.begin()->second); })
    {
        value.clear();
        // Keys out of sorted order, so an order that is not kept shows.
        for (const char* key : {"12", "3", "101", "7"})
        {
            typename T::mapped_type element{};
            Fill(element, field, seed + static_cast<int>(value.size()), range);
            value.insert_or_assign(key, element);
        }
    }
    else if constexpr (requires { value.push_back(value.front()); })
    {
        value.assign(3, {});
        for (std::size_t i = 0; i < value.size(); ++i)
            Fill(value[i], field, seed + static_cast<int>(i), range);
    }
    else
    {
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            Fill(value[i], field, seed + static_cast<int>(i), range);
            if constexpr (std::is_same_v<typename T::value_type, bool>)
                value[i] = i % 2 == 0;
        }
    }
}

// Sets every property of the record through its setter.
inline void FillEveryField(SnapshotData& data, int seed = 1)
{
    int field = 0;
#define SAMPLE_FILL(type, name, range, ...)                                                                  \
    {                                                                                                        \
        auto v = data.name();                                                                                \
        Fill(v, field++, seed, SnapshotRange::range());                                                      \
        data.Set##name(std::move(v));                                                                        \
    }
#define SAMPLE_FILL_MASKED(masked, plain, name, held, range, ...) SAMPLE_FILL(plain, name, range)
    IDLERPG_SNAPSHOT_FIELDS(SAMPLE_FILL, SAMPLE_FILL, SAMPLE_FILL_MASKED, SAMPLE_FILL_MASKED)
#undef SAMPLE_FILL
#undef SAMPLE_FILL_MASKED
}

} // namespace snapshot_samples
