#pragma once

#include "data/RelicData.h"

#include <cstdint>

// Orders and compares relic rows by index; the drawable list is kept sorted with it.
class RelicDataComparer
{
public:
    // -1, 0 or 1 as x's index is smaller than, equal to or larger than y's.
    int Compare(const Data::RelicData& x, const Data::RelicData& y) const;
    bool Equals(const Data::RelicData& x, const Data::RelicData& y) const { return x.Index == y.Index; }
    // The wrapping 32-bit product of the name key and the low 32 bits of the index.
    std::int32_t GetHashCode(const Data::RelicData& row) const;
};
