/*
 * Reads one collection from its row and computes its bonus from a formula kept from the Value
 * cell.
 */
#include "data/CollectionData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

// IndexToString is made from the member Index, which must stay declared before it. The Method
// comparison is exact: "Add" would count as percent.
CollectionData::CollectionData(const RawRow& row)
    : Index(row.GetLong("Index")), IndexToString(std::to_string(Index)), Name(row.GetText("Name")),
      NameKey(row.GetInt("NameKey")), InfoKey(row.GetInt("InfoKey")),
      IsAddMethod(row.GetText("Method") == "add"),
      Type(row.GetEnum(ClientConst::StringToEncyclopediaType(), "Type")),
      TypeIndexes(row.GetLongList("TypeIndex")),
      StatusType(row.GetEnum(ClientConst::StringToStatusType(), "StatusMasterTarget")),
      _valueFormula(std::string(row.GetText("Value")))
{
}

float CollectionData::GetCoefficient(std::int64_t level) const
{
    return _valueFormula.GetValue(level);
}

} // namespace Data
