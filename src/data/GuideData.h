#pragma once

#include "core/Enums.h"
#include "data/JsonFunction.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One tutorial guide: when it may start, the script it runs and the buttons it introduces.
struct GuideData
{
    GuideData(int32_t index, const RawRow& row);

    int32_t Index;
    std::vector<eGuideConditionType> GuideConditionType;
    // One value per condition: a number, or for a ContentsType condition the content mode's value.
    std::vector<int32_t> GuideConditionValue;
    // The script read from "ReferenceJsonPath" when the table loads.
    JsonFunction GuideFunction;
    // The last '/'-separated part of the script path.
    std::string Name;
    // Paths under the game UI root of the buttons locked until the guide has run; may hold empty
    // entries.
    std::vector<std::string> ActiveButtonPath;
    // The hint shown when a locked button is pressed; 1 when the cell is empty.
    int32_t LocalKey;

    // Reads the script of a row, naming the row and column when it cannot.
    static JsonFunction ReadScript(const RawRow& row, std::string_view column);
};

} // namespace Data
