#pragma once

#include <cstdint>

// The store's tabs, as its openers name them. Periodic is the group button of Daily and Weekly;
// choosing it opens Daily.
enum class StoreTab : std::int32_t
{
    Summon = 0,
    Package = 1,
    Periodic = 2,
    Daily = 3,
    Weekly = 4,
    Currency = 5,
    End = 6,
};
