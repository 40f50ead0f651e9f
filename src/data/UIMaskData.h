#pragma once

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// A tutorial highlight: the UI element whose picture the hole is fitted to, and the hole's scale.
struct UIMaskData
{
    UIMaskData(int64_t index, const RawRow& row);

    int64_t Index;
    std::string MaskPath;
    float ScaleFactor;
};

} // namespace Data
