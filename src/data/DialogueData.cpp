/*
 * Turns one dialogue row into a DialogueData. Plain cells go straight into the fields, while the
 * coordinate and colour cells pass through helpers that check the number of parts before they
 * index them.
 */
#include "data/DialogueData.h"

#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

namespace
{

engine::Vector2 ReadCoord(const RawRow& row)
{
    const auto parts = row.GetFloatList("ImageCoord");
    if (parts.size() != 2)
        row.Fail("ImageCoord", fmt::format("expected x|y, found {} numbers", parts.size()));
    return {parts[0], parts[1]};
}

engine::Color ReadColor(const RawRow& row)
{
    const auto parts = row.GetFloatList("BackgroundColor");
    if (parts.size() != 4)
        row.Fail("BackgroundColor", fmt::format("expected r|g|b|a, found {} numbers", parts.size()));
    for (const float channel : parts)
    {
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // rejected too; exactly 0 and exactly 1 pass.
        if (!(channel >= 0.0f && channel <= 1.0f))
            row.Fail("BackgroundColor", "each channel lies from 0 to 1");
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

} // namespace

DialogueData::DialogueData(int32_t index, const RawRow& row)
    : Index(index), PortraitPath(row.GetText("ImagePath")), Coord(ReadCoord(row)),
      NameKey(row.GetInt("NameKey")), TextKey(row.GetInt("TextKey")),
      BackgroundPath(row.GetText("BackgroundPath")), BackgroundColor(ReadColor(row))
{
}

} // namespace Data
