/*
 * Reads one blessing level from its row; the range of Level is left to the table's loading.
 */
#include "data/BlessData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

BlessData::BlessData(const RawRow& row)
    : Level(row.GetLong("Level")), BlessType(row.GetEnum(ClientConst::BlessType(), "BlessType")),
      Value(row.GetFloat("Value")), Exp(row.GetInt("Exp"))
{
}

} // namespace Data
