#pragma once

#include "data/SkillClassRegistry.h"

#include <fmt/format.h>
#include <memory>
#include <stdexcept>

// Puts the battle's skill class T in place of the data layer's placeholder of the same name, so
// that the tables build T for every row that names it. Call before the tables load. A name that is
// not one of the game's skill classes throws: a misspelt class would otherwise stay a placeholder.
template <typename T>
void RegisterSkillClass(SkillClassRegistry& registry = SkillClassRegistry::Game())
{
    if (!registry.ReplaceSkill(T::Name,
                               [](int64_t index, const Data::SkillData* data) -> std::unique_ptr<SkillObject>
                               { return std::make_unique<T>(index, data); }))
        throw std::logic_error(
            fmt::format("skill class \"{}\" is not one of the game's skill classes", T::Name));
}

// Registers every common skill class; the relic and treasure skills register their own.
void RegisterSkillClasses(SkillClassRegistry& registry = SkillClassRegistry::Game());
// The components of the skill folder that object templates may name.
void RegisterSkillComponents();
