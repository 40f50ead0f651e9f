#pragma once

#include "data/loader/DataLoadReport.h"

class SkillClassRegistry;

// Every skill class the loaded tables name is a real one: the skill rows, the heroes' unique skills
// and the relic and treasure skills each built an object of a class the battle registered, not a
// placeholder. Only callers that registered the battle's classes (the game's data check) run it.
class SkillClassCheck
{
public:
    // Adds one defect per object still built by a placeholder to its table's entry.
    static void Run(DataLoadReport& report, const SkillClassRegistry& classes);
};
