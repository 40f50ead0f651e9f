#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The script members of the last stand (MillaSkill), as its document declares them.
struct MillaSkillParameter
{
    static constexpr std::string_view ClassName = "MillaSkill";

    float _conditionHPConefficient = 0.0f;
    float _durationTime = 0.0f;
    int32_t _effectKey = 0;

    void Read(const JsonMemberReader& document)
    {
        _conditionHPConefficient = document.Float("_conditionHPConefficient");
        _durationTime = document.Float("_durationTime");
        _effectKey = document.Int("_effectKey");
    }
    std::vector<int32_t> EffectKeys() const { return {_effectKey}; }
};
