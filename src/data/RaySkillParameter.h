#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The script members of the sharpened blade (RaySkill), as its document declares them.
struct RaySkillParameter
{
    static constexpr std::string_view ClassName = "RaySkill";

    float _meleeAttackDamageCoefficient = 0.0f;
    float _durationTime = 0.0f;
    int32_t _effectKey = 0;

    void Read(const JsonMemberReader& document)
    {
        _meleeAttackDamageCoefficient = document.Float("_meleeAttackDamageCoefficient");
        _durationTime = document.Float("_durationTime");
        _effectKey = document.Int("_effectKey");
    }
    std::vector<int32_t> EffectKeys() const { return {_effectKey}; }
};
