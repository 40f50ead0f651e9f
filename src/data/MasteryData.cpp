/*
 * Builds one mastery node from a table row and evaluates its stat formula on request.
 */
#include "data/MasteryData.h"

#include "core/ClientConst.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"
#include "data/loader/TableCells.h"

namespace Data
{

MasteryData::MasteryData(std::int64_t index, const RawRow& row)
    : Index(index), RequireIndexes(TableCells::RequiredIndexes(row, "RequiredIndex")),
      StatusType(row.GetEnum(ClientConst::StringToStatusType(), "StatusMasterTarget")),
      MaxLevel(row.GetLong("MaxLevel")), RequiredPoint(row.GetLong("RequiredPoint")),
      InfoKey(row.GetInt("InfoKey")), IconPath(PackagedPath::Read(row, "IconPath")),
      _valueFormula(std::string(row.GetText("Coefficient")))
{
}

// The value is computed afresh from the "Coefficient" formula; the level is not compared with
// MaxLevel, so callers keep to the range.
float MasteryData::GetStatusValue(std::int64_t level) const
{
    return _valueFormula.GetValue(level);
}

} // namespace Data
