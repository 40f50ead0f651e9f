/*
 * Builds one band of stat levels from a row and has both formulas checked at its ends. The
 * condition numbers 1 and 101 stand for levels 1 to 100.
 */
#include "data/StatusData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"
#include "data/loader/TableCells.h"

#include <fmt/format.h>
#include <utility>

namespace Data
{

StatusData::StatusData(const RawRow& row)
    : RowKey(row.Key()), StatusType(row.GetEnum(ClientConst::StringToStatusType(), "StatusMasterTarget")),
      ConditionLeftAmount(0), ConditionRightAmount(0), _valueFormula(std::string(row.GetText("ValueCal"))),
      _goldFormula(std::string(row.GetText("GoldCal")))
{
    const std::vector<int64_t> bounds = row.GetLongList("Condition");
    if (bounds.size() != 2)
        row.Fail("Condition",
                 fmt::format("holds {} numbers; a band is its first level and the level after its last",
                             bounds.size()));
    // Equal bounds are refused too: the right one is exclusive, so 5 to 5 is empty.
    if (bounds[0] >= bounds[1])
        row.Fail("Condition", fmt::format("the band {} to {} holds no level", bounds[0], bounds[1]));
    ConditionLeftAmount = bounds[0];
    ConditionRightAmount = bounds[1];
    // The last level is the right bound less 1; the bound itself belongs to the next band.
    for (const auto& [column, formula] :
         {std::pair{"ValueCal", &_valueFormula}, std::pair{"GoldCal", &_goldFormula}})
        TableCells::CheckFormula(row, column, *formula, {ConditionLeftAmount, ConditionRightAmount - 1});
}

} // namespace Data
