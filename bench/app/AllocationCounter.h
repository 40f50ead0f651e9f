#pragma once

#include <cstdint>

// Counts the heap allocations of the whole program (the global operator new is replaced in this
// benchmark executable).
class AllocationCounter
{
public:
    static std::int64_t Count();
};
