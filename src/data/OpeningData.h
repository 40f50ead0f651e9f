#pragma once

#include "data/JsonFunction.h"

#include <cstdint>

class RawRow;

namespace Data
{

// One step of the opening story: a script, then the animated sequence that follows it.
struct OpeningData
{
    OpeningData(int32_t index, const RawRow& row);

    int32_t Index;
    // The script read from "ReferenceJsonPath" when the table loads.
    JsonFunction GuideFunction;
    // The sequence played after the script; 0 ends the opening.
    int32_t NextTimelineKey;
};

} // namespace Data
