#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/FloatFormulaCalculator.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One node of the research tree: the stat it raises, the nodes that must be at their maximum first,
// its highest level, and per level its stat value, its duration and its price in research points.
class ResearchData
{
public:
    // Builds the node of row `index`; throws TableError naming the bad cell.
    ResearchData(std::int64_t index, const RawRow& row);

    // The stat bonus of the node at a level.
    float GetStatusValue(std::int64_t level) const;
    // Seconds a research of that level takes.
    double GetResearchGauge(std::int64_t level) const;
    // Research points that level costs, truncated toward zero.
    std::int64_t GetRequiredPoint(std::int64_t level) const;

    std::int64_t Index;
    std::string IndexToString;
    // End means the node raises no stat.
    eStatusType StatusType;
    // 0 stands for no requirement.
    std::vector<std::int64_t> RequireIndexes;
    std::int64_t MaxLevel;
    std::int32_t NameKey;
    std::int32_t InfoKey;
    std::string IconPath;
    std::string DisabledIconpath;

private:
    FloatFormulaCalculator _valueFormula;
    DoubleFormulaCalculator _gaugeFormula;
    DoubleFormulaCalculator _requiredPointFormula;
};

} // namespace Data
