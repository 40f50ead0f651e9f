#pragma once

#include <string>

class RawRow;

namespace Data
{

// One sound: its name and the address of its audio clip. Indexes 1 to 7 are music, indexes below
// 20000 battle sounds and the rest interface sounds.
class SoundData
{
public:
    explicit SoundData(const RawRow& row);

    std::string Name;
    std::string ResourcePath;
};

} // namespace Data
