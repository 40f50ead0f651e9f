#include "data/SoundData.h"

#include "data/PackagedPath.h"
#include "data/RawRow.h"

namespace Data
{

SoundData::SoundData(const RawRow& row)
    : Name(row.GetText("Name")), ResourcePath(PackagedPath::Read(row, "ResourcePath"))
{
}

} // namespace Data
