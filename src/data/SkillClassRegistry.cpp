/*
 * Maps class names to constructors for common and hero skills, starting with placeholders for
 * both. Reset fills the two maps, the Replace methods swap in real constructors and record the
 * name in a matching set, and the Create methods call whichever constructor is current. Replacing
 * a constructor affects only objects created afterwards, so it has to happen before the tables
 * build theirs.
 */
#include "data/SkillClassRegistry.h"

#include "data/DellaSkillParameter.h"
#include "data/LuluSkillParameter.h"
#include "data/MerrySkillParameter.h"
#include "data/MillaSkillParameter.h"
#include "data/NillaSkillParameter.h"
#include "data/PlaceholderCharacterSkill.h"
#include "data/PlaceholderSkill.h"
#include "data/RaySkillParameter.h"
#include "data/RoseSkillParameter.h"
#include "data/SonyaSkillParameter.h"

namespace
{

// Registers a hero placeholder under the ClassName of its parameter type; the type is fixed at
// compile time, so the stored function needs no captures.
template <typename TParameter>
void AddPlaceholder(
    std::unordered_map<std::string_view, SkillClassRegistry::CharacterSkillConstructor>& classes)
{
    classes[TParameter::ClassName] =
        [](const JsonMemberReader& document) -> std::unique_ptr<CharacterSkillObject>
    { return std::make_unique<PlaceholderCharacterSkill<TParameter>>(document); };
}

} // namespace

SkillClassRegistry::SkillClassRegistry()
{
    Reset();
}

SkillClassRegistry& SkillClassRegistry::Game()
{
    // Built on the first call and shared by all later ones, so replacements made through it are
    // seen by every caller.
    static SkillClassRegistry registry;
    return registry;
}

bool SkillClassRegistry::ReplaceSkill(std::string_view className, SkillConstructor constructor)
{
    const auto found = _skills.find(className);
    // An empty function is refused as well as an unknown name, since calling it in CreateSkill
    // would throw.
    if (found == _skills.end() || !constructor)
        return false;
    found->second = std::move(constructor);
    // Inserts the map's own key, which views a string literal; className may view a caller's
    // string that dies after the call.
    _realSkills.insert(found->first);
    return true;
}

bool SkillClassRegistry::ReplaceCharacterSkill(std::string_view className,
                                               CharacterSkillConstructor constructor)
{
    const auto found = _characterSkills.find(className);
    if (found == _characterSkills.end() || !constructor)
        return false;
    found->second = std::move(constructor);
    _realCharacterSkills.insert(found->first);
    return true;
}

void SkillClassRegistry::Reset()
{
    // The real-class sets are emptied together with the maps, or IsRealSkill would still answer
    // true for a placeholder.
    _realSkills.clear();
    _realCharacterSkills.clear();
    _skills.clear();
    for (const std::string_view name : SkillClassNames)
    {
        // Each function captures its own name, so CreateSkill("Hail", 3, data) makes a
        // PlaceholderSkill with "Hail", 3 and data.
        _skills[name] = [name](int64_t index, const Data::SkillData* data) -> std::unique_ptr<SkillObject>
        { return std::make_unique<PlaceholderSkill>(name, index, data); };
    }
    _characterSkills.clear();
    // Heroes are listed by parameter type, apart from CharacterSkillClassNames, so a new hero
    // class needs a line here too.
    AddPlaceholder<DellaSkillParameter>(_characterSkills);
    AddPlaceholder<LuluSkillParameter>(_characterSkills);
    AddPlaceholder<MerrySkillParameter>(_characterSkills);
    AddPlaceholder<MillaSkillParameter>(_characterSkills);
    AddPlaceholder<NillaSkillParameter>(_characterSkills);
    AddPlaceholder<RaySkillParameter>(_characterSkills);
    AddPlaceholder<RoseSkillParameter>(_characterSkills);
    AddPlaceholder<SonyaSkillParameter>(_characterSkills);
}

std::unique_ptr<SkillObject> SkillClassRegistry::CreateSkill(std::string_view className, int64_t index,
                                                             const Data::SkillData* data) const
{
    const auto found = _skills.find(className);
    if (found == _skills.end())
        return nullptr;
    return found->second(index, data);
}

std::unique_ptr<CharacterSkillObject>
SkillClassRegistry::CreateCharacterSkill(std::string_view className, const JsonMemberReader& document) const
{
    const auto found = _characterSkills.find(className);
    if (found == _characterSkills.end())
        return nullptr;
    return found->second(document);
}
