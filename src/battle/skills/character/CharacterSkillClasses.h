#pragma once

#include "data/SkillClassRegistry.h"

// Puts the battle's hero skill classes in place of the data layer's placeholders, so that the
// character-skill table builds them from their scripts. Call before the tables load.
void RegisterCharacterSkillClasses(SkillClassRegistry& registry = SkillClassRegistry::Game());
