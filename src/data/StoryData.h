#pragma once

#include <cstdint>
#include <vector>

class RawRow;

namespace Data
{

// A hero's story page: texts, profile numbers and the levels at which its portraits open.
class StoryData
{
public:
    explicit StoryData(const RawRow& row);

    int32_t Index = -1;
    int32_t NameKey = -1;
    int32_t StoryKey = -1;
    int32_t TypeKey = -1;
    int32_t Grade = -1;
    int32_t Age = -1;
    int32_t Height = -1;
    int32_t Habit = -1;
    int32_t Favourite = -1;
    std::vector<int32_t> Narrationkeys;
    std::vector<int32_t> UnlockLevel;
};

} // namespace Data
