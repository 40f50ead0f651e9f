#pragma once

#include "data/CharacterSkillObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Data
{

// One hero's unique skill: its texts, icon and the skill object read from its script.
class CharacterSkillData
{
public:
    CharacterSkillData(int64_t index, int32_t nameKey, int32_t infoKey, std::string iconPath,
                       std::string dataPath, std::string classAssembly,
                       std::unique_ptr<CharacterSkillObject> skill);

    int64_t Index;
    int32_t NameKey;
    int32_t InfoKey;
    std::string IconPath;
    std::string DisabledIconPath;
    // The skill as its script sets it up; shared by the hero and copied by bosses.
    std::unique_ptr<CharacterSkillObject> Skill;
    // Where the script came from and the class named for it.
    std::string DataPath;
    std::string ClassAssembly;
};

} // namespace Data
