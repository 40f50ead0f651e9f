/*
 * Fills a highlight from its row, taking the index from the caller.
 */
#include "data/UIMaskData.h"

#include "data/loader/RawRow.h"

namespace Data
{

UIMaskData::UIMaskData(int64_t index, const RawRow& row)
    : Index(index), MaskPath(row.GetText("MaskPath")), ScaleFactor(row.GetFloat("ScaleFactor"))
{
}

} // namespace Data
