/*
 * Holds the tuning values of one skill, which Read fills from a JSON document by member name.
 */
#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The script members of the ghost rush (LuluSkill), as its document declares them.
struct LuluSkillParameter
{
    static constexpr std::string_view ClassName = "LuluSkill";

    int32_t _ghostCount = 0;
    float _ghostIntervalTime = 0.0f;
    int32_t _ghostEffectKey = 0;
    int32_t _impactEffectKey = 0;
    float _damageCoefficient = 0.0f;
    float _rushSpeed = 0.0f;

    // The strings are the document's own member names, leading underscore included, so renaming a
    // C++ field must leave them unchanged.
    void Read(const JsonMemberReader& document)
    {
        _ghostCount = document.Int("_ghostCount");
        _ghostIntervalTime = document.Float("_ghostIntervalTime");
        _ghostEffectKey = document.Int("_ghostEffectKey");
        _impactEffectKey = document.Int("_impactEffectKey");
        _damageCoefficient = document.Float("_damageCoefficient");
        _rushSpeed = document.Float("_rushSpeed");
    }
    // Zero keys are not filtered out: before Read the list is {0, 0}.
    std::vector<int32_t> EffectKeys() const { return {_ghostEffectKey, _impactEffectKey}; }
};
