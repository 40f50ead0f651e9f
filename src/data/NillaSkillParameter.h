/*
 * Holds the tuning values of one skill, which Read copies from a JSON document; EffectKeys then
 * lists the effects the skill refers to.
 */
#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The script members of the barrage (NillaSkill), as its document declares them.
struct NillaSkillParameter
{
    static constexpr std::string_view ClassName = "NillaSkill";

    int32_t _usedEffectKey = 0;
    int32_t _fallingEffectKey = 0;
    float _waitTime = 0.0f;
    float _damageCoefficient = 0.0f;
    int32_t _damageCount = 0;
    float _intervalTime = 0.0f;
    float _decreaseMoveSpeed = 0.0f;
    float _buffDurationTime = 0.0f;

    // Each string has to match the document's member name exactly, and Int or Float has to suit
    // the field it fills. A new field needs its own line here, or it keeps its default of 0.
    void Read(const JsonMemberReader& document)
    {
        _usedEffectKey = document.Int("_usedEffectKey");
        _fallingEffectKey = document.Int("_fallingEffectKey");
        _waitTime = document.Float("_waitTime");
        _damageCoefficient = document.Float("_damageCoefficient");
        _damageCount = document.Int("_damageCount");
        _intervalTime = document.Float("_intervalTime");
        _decreaseMoveSpeed = document.Float("_decreaseMoveSpeed");
        _buffDurationTime = document.Float("_buffDurationTime");
    }
    // A new effect field must be added here as well, or users of this list will miss it.
    std::vector<int32_t> EffectKeys() const { return {_usedEffectKey, _fallingEffectKey}; }
};
