#pragma once

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One level of a relic kind's enhancement: the owned effect at that level and the school credits
// that the next level costs.
class RelicEnhanceData
{
public:
    // Builds the level; throws TableError naming the bad cell.
    explicit RelicEnhanceData(const RawRow& row);

    // The relic kind of the block the row belongs to.
    std::int32_t Type;
    std::string Name;
    // Percent; an empty cell reads 0.
    float EffectOwn;
    std::int32_t EffectOwnKey;
    double EnhanceCost;
};

} // namespace Data
