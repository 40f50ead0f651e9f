/*
 * Carries the numbers of one skill script: Read copies them from the document by member name, and
 * EffectKeys wraps the single key in a list, which holds 0 until Read has run.
 */
#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The script members of the frenzy (SonyaSkill), as its document declares them.
struct SonyaSkillParameter
{
    static constexpr std::string_view ClassName = "SonyaSkill";

    float _attackSpeedCoefficient = 0.0f;
    float _durationTime = 0.0f;
    int32_t _effectKey = 0;

    void Read(const JsonMemberReader& document)
    {
        _attackSpeedCoefficient = document.Float("_attackSpeedCoefficient");
        _durationTime = document.Float("_durationTime");
        _effectKey = document.Int("_effectKey");
    }
    std::vector<int32_t> EffectKeys() const { return {_effectKey}; }
};
