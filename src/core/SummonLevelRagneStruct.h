#pragma once

#include <cstdint>

// An open range of item row indexes (both ends excluded); Null, the range (0, 0), means no restriction.
struct SummonLevelRagneStruct
{
    constexpr SummonLevelRagneStruct() = default;
    constexpr SummonLevelRagneStruct(std::int64_t minLevel, std::int64_t maxLevel)
        : MinLevel(minLevel), MaxLevel(maxLevel)
    {
    }

    static const SummonLevelRagneStruct Null;

    constexpr bool IsContainsLevelRange(std::int64_t level) const
    {
        return MinLevel < level && level < MaxLevel;
    }
    constexpr bool Equals(const SummonLevelRagneStruct& other) const { return *this == other; }
    friend constexpr bool operator==(const SummonLevelRagneStruct&, const SummonLevelRagneStruct&) = default;

    std::int64_t MinLevel = 0;
    std::int64_t MaxLevel = 0;
};

inline const SummonLevelRagneStruct SummonLevelRagneStruct::Null{0, 0};
