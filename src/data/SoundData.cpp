/*
 * Copies a sound row's two text cells, the path by way of PackagedPath.
 */
#include "data/SoundData.h"

#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

namespace Data
{

SoundData::SoundData(const RawRow& row)
    : Name(row.GetText("Name")), ResourcePath(PackagedPath::Read(row, "ResourcePath"))
{
}

} // namespace Data
