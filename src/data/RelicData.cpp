/*
 * Builds a relic from its row; the level coefficient is read last, in the constructor body, after
 * the base and the members are set.
 */
#include "data/RelicData.h"

#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

namespace Data
{

RelicData::RelicData(const RawRow& row)
    : SkillConnectedData(row.GetLong("Index")), Type(static_cast<eRelicType>(row.GetInt("Type"))),
      NameKey(row.GetInt("NameKey")), InfoKey(row.GetInt("InfoKey")), SkillKey(row.GetInt("SkillKey")),
      IconPath(PackagedPath::Read(row, "IconPath"))
{
    ReadCoefficient(row);
}

} // namespace Data
