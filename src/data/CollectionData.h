#pragma once

#include "core/Enums.h"
#include "data/loader/FloatFormulaCalculator.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One collection of the encyclopedia: a few equipment items, skills or partners, and the stat bonus
// that each collection level gives, flat or in percent.
class CollectionData
{
public:
    // Builds the collection; throws TableError naming the bad cell.
    explicit CollectionData(const RawRow& row);

    // The bonus at a collection level.
    float GetCoefficient(std::int64_t level) const;

    std::int64_t Index;
    // The collection's key in the save's EncyclopediaLevelDictionary.
    std::string IndexToString;
    std::string Name;
    std::int32_t NameKey;
    std::int32_t InfoKey;
    // A flat bonus exactly when the "Method" cell is "add"; otherwise a percent.
    bool IsAddMethod;
    eEncyclopedia_CollectionType Type;
    // The members: equipment, skill or partner indexes by Type.
    std::vector<std::int64_t> TypeIndexes;
    eStatusType StatusType;

private:
    FloatFormulaCalculator _valueFormula;
};

} // namespace Data
