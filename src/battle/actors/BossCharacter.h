#pragma once

#include "battle/actors/Monster.h"
#include "core/Enums.h"

#include <cstdint>

// An enemy with a missile after-effect of its own, set on its object template.
class BossCharacter : public Monster
{
public:
    eMissilePostEffectType MissilePostEffectType() const { return _missilePostEffectType; }
    float MissilePostEffectValue() const { return _missileValue; }

    // Template fields.
    std::int32_t _skillKey = 0;
    eMissilePostEffectType _missilePostEffectType = eMissilePostEffectType::None;
    float _missileValue = 0.0f;
};
