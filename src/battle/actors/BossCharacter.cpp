/*
 * Gives a monster its own copy of a skill: Initialize clones it from the table row, Restart resets
 * it, Tick advances it and UseCharacterSkill fires it when it reports ready. With key 0 or an
 * unknown key there is no copy, and the later steps skip the skill.
 */
#include "battle/actors/BossCharacter.h"

#include "battle/skills/character/BaseCharacterSkill.h"
#include "core/TimeManager.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterSkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

BossCharacter::BossCharacter() = default;

// Defined here because the header only declares BaseCharacterSkill, and the unique_ptr needs the
// full type to delete it.
BossCharacter::~BossCharacter() = default;

void BossCharacter::Initialize()
{
    Monster::Initialize();
    if (_skillKey == 0)
        return;
    const CharacterSkillTable* skills = DataManager::Find<CharacterSkillTable>();
    const Data::CharacterSkillData* row = skills ? skills->Item(_skillKey) : nullptr;
    const auto* skill = row ? dynamic_cast<const BaseCharacterSkill*>(row->Skill.get()) : nullptr;
    if (!skill)
    {
        engine::Log::Error("boss '{}' names the unique skill {}, which does not exist", gameObject().name(),
                           _skillKey);
        return;
    }
    _characterSkill = skill->Clone(*this);
}

void BossCharacter::Restart()
{
    Monster::Restart();
    if (_characterSkill)
        _characterSkill->Reset(true, *this);
}

void BossCharacter::Tick()
{
    Monster::Tick();
    if (_characterSkill)
        _characterSkill->Update(TimeManager::DeltaTime());
}

void BossCharacter::UseCharacterSkill()
{
    if (_characterSkill && _characterSkill->IsPossibleUse())
        _characterSkill->Use();
}
