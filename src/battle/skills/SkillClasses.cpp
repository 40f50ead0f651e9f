#include "battle/skills/SkillClasses.h"

void RegisterSkillClasses(SkillClassRegistry& /*registry*/) {}
