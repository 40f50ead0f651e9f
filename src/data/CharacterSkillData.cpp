/*
 * Stores the parts of a hero skill row and takes ownership of its skill object.
 */
#include "data/CharacterSkillData.h"

#include "data/loader/PackagedPath.h"

namespace Data
{

// The disabled icon is derived from the member IconPath, since the parameter has been moved from;
// IconPath must stay declared first.
CharacterSkillData::CharacterSkillData(int64_t index, int32_t nameKey, int32_t infoKey, std::string iconPath,
                                       std::string dataPath, std::string classAssembly,
                                       std::unique_ptr<CharacterSkillObject> skill)
    : Index(index), NameKey(nameKey), InfoKey(infoKey), IconPath(std::move(iconPath)),
      DisabledIconPath(PackagedPath::ReplacePng(IconPath, "_G.png")), Skill(std::move(skill)),
      DataPath(std::move(dataPath)), ClassAssembly(std::move(classAssembly))
{
}

} // namespace Data
