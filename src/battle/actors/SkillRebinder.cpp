/*
 * Looks up a skill by index and resets it with the current hero as its owner; without a skill
 * table or a hero nothing happens.
 */
#include "battle/actors/SkillRebinder.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/skills/BaseSkill.h"
#include "data/loader/DataManager.h"
#include "data/SkillTable.h"

void SkillRebinder::ResetSkillForMainCharacter(std::int64_t skillIndex)
{
    SkillTable* skills = DataManager::Find<SkillTable>();
    Actor* hero = ActorManager::PlayerCharacter();
    if (skills == nullptr || hero == nullptr)
        return;
    // A missing row also fails this cast.
    if (auto* skill = dynamic_cast<BaseSkill*>(skills->Item(skillIndex)))
        skill->Reset(false, *hero);
}
