#pragma once

#include "battle/actors/Monster.h"
#include "core/Enums.h"

#include <cstdint>
#include <memory>

class BaseCharacterSkill;

// An enemy with a missile after-effect of its own and, when its template names one, its own copy
// of a hero's unique skill, which it turns against the hero.
class BossCharacter : public Monster
{
public:
    BossCharacter();
    ~BossCharacter() override;

    // Takes its copy of the named skill.
    void Initialize() override;
    // Binds the copy again, cooldown at its end.
    void Restart() override;
    // Steps the copy's cooldown.
    void Tick() override;

    // From its battle state with the target in reach: the skill when it is free.
    void UseCharacterSkill();

    eMissilePostEffectType MissilePostEffectType() const { return _missilePostEffectType; }
    float MissilePostEffectValue() const { return _missileValue; }
    BaseCharacterSkill* GetCharacterSkill() const { return _characterSkill.get(); }

    // Template fields.
    std::int32_t _skillKey = 0;
    eMissilePostEffectType _missilePostEffectType = eMissilePostEffectType::None;
    float _missileValue = 0.0f;

private:
    std::unique_ptr<BaseCharacterSkill> _characterSkill;
};
