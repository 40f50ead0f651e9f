/*
 * Turns one research row into a node: the plain cells are read once, in the constructor, and three
 * formulas are kept to be evaluated on request. The getters do not compare the level with
 * MaxLevel, so keeping it in range is up to the caller.
 */
#include "data/ResearchData.h"

#include "core/ClientConst.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"
#include "data/loader/TableCells.h"

namespace Data
{

// Members initialise in declaration order, so IconPath must stay declared before DisabledIconpath,
// which is built from it.
ResearchData::ResearchData(std::int64_t index, const RawRow& row)
    : Index(index), IndexToString(std::to_string(index)),
      StatusType(row.GetEnum(ClientConst::StringToStatusType(), "StatusMasterTarget")),
      RequireIndexes(TableCells::RequiredIndexes(row, "RequiredIndex")), MaxLevel(row.GetLong("MaxLevel")),
      NameKey(row.GetInt("NameKey")), InfoKey(row.GetInt("InfoKey")),
      IconPath(PackagedPath::Read(row, "IconPath")),
      DisabledIconpath(PackagedPath::ReplacePng(IconPath, "_G.png")),
      _valueFormula(std::string(row.GetText("Coefficient"))),
      _gaugeFormula(std::string(row.GetText("ResearchGauge"))),
      _requiredPointFormula(std::string(row.GetText("RequiredPoint")))
{
}

float ResearchData::GetStatusValue(std::int64_t level) const
{
    return _valueFormula.GetValue(level);
}

double ResearchData::GetResearchGauge(std::int64_t level) const
{
    return _gaugeFormula.GetValue(level);
}

std::int64_t ResearchData::GetRequiredPoint(std::int64_t level) const
{
    // A computed price of 12.9 becomes 12 points.
    return TableCells::Truncate(_requiredPointFormula.GetValue(level));
}

} // namespace Data
