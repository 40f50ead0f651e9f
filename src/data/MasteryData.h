#pragma once

#include "core/Enums.h"
#include "data/loader/FloatFormulaCalculator.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One node of the mastery tree: the nodes it requires, the stat it raises, its highest level and
// the mastery points each level costs.
class MasteryData
{
public:
    // Builds the node of row `index`; throws TableError naming the bad cell.
    MasteryData(std::int64_t index, const RawRow& row);

    // The stat bonus at a level (level 0 included: a level taken back from 1).
    float GetStatusValue(std::int64_t level) const;
    // Exactly three requirements: the reset keeps everything up to the last gate at its maximum.
    bool IsGateNode() const { return RequireIndexes.size() == 3; }

    std::int64_t Index;
    // A first entry 0 means the node needs nothing.
    std::vector<std::int64_t> RequireIndexes;
    // End means the node raises no stat.
    eStatusType StatusType;
    // 0 means no maximum.
    std::int64_t MaxLevel;
    std::int64_t RequiredPoint;
    std::int32_t InfoKey;
    std::string IconPath;

private:
    FloatFormulaCalculator _valueFormula;
};

} // namespace Data
