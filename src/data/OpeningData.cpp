/*
 * Builds one opening step, reading its script through GuideData while the row is being loaded.
 */
#include "data/OpeningData.h"

#include "data/GuideData.h"
#include "data/loader/RawRow.h"

namespace Data
{

OpeningData::OpeningData(int32_t index, const RawRow& row)
    : Index(index), GuideFunction(GuideData::ReadScript(row, "ReferenceJsonPath")),
      NextTimelineKey(row.GetInt("NextTimelineKey"))
{
}

} // namespace Data
