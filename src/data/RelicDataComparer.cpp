/*
 * Orders relic rows by index and hashes them from name key and index.
 */
#include "data/RelicDataComparer.h"

int RelicDataComparer::Compare(const Data::RelicData& x, const Data::RelicData& y) const
{
    // Comparing rather than subtracting avoids overflow for indexes far apart.
    if (x.Index < y.Index)
        return -1;
    return x.Index > y.Index ? 1 : 0;
}

std::int32_t RelicDataComparer::GetHashCode(const Data::RelicData& row) const
{
    // Unsigned arithmetic wraps without overflow.
    const auto product = static_cast<std::uint32_t>(row.NameKey) * static_cast<std::uint32_t>(row.Index);
    return static_cast<std::int32_t>(product);
}
