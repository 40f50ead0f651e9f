/*
 * Swaps the data layer's entry for eight hero skills with a factory that builds the battle class
 * from its script document. The single entry point runs one template per skill, and a name the
 * registry refuses ends the whole registration with an exception.
 */
#include "battle/skills/character/CharacterSkillClasses.h"

#include "battle/skills/character/DellaSkill.h"
#include "battle/skills/character/LuluSkill.h"
#include "battle/skills/character/MerrySkill.h"
#include "battle/skills/character/MillaSkill.h"
#include "battle/skills/character/NillaSkill.h"
#include "battle/skills/character/RaySkill.h"
#include "battle/skills/character/RoseSkill.h"
#include "battle/skills/character/SonyaSkill.h"

#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace
{
// T is the class to build and TParameter supplies the name it is filed under. The compiler does
// not check that the two belong together, so a mixed pair would build the wrong skill for that
// name.
template <typename T, typename TParameter>
void Register(SkillClassRegistry& registry)
{
    if (!registry.ReplaceCharacterSkill(
            TParameter::ClassName,
            [](const JsonMemberReader& document) -> std::unique_ptr<CharacterSkillObject>
            { return std::make_unique<T>(document); }))
        throw std::logic_error(fmt::format(
            "hero skill class \"{}\" is not one of the game's hero skill classes", TParameter::ClassName));
}
} // namespace

void RegisterCharacterSkillClasses(SkillClassRegistry& registry)
{
    Register<DellaSkill, DellaSkillParameter>(registry);
    Register<LuluSkill, LuluSkillParameter>(registry);
    Register<MerrySkill, MerrySkillParameter>(registry);
    Register<MillaSkill, MillaSkillParameter>(registry);
    Register<NillaSkill, NillaSkillParameter>(registry);
    Register<RaySkill, RaySkillParameter>(registry);
    Register<RoseSkill, RoseSkillParameter>(registry);
    Register<SonyaSkill, SonyaSkillParameter>(registry);
}
