#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The script members of the line of thorns (RoseSkill), as its document declares them.
struct RoseSkillParameter
{
    static constexpr std::string_view ClassName = "RoseSkill";

    int32_t _growthCount = 0;
    float _growthIntervalTime = 0.0f;
    std::vector<int32_t> _growthKeyArr;
    float _growthDistance = 0.0f;
    float _damageCoefficient = 0.0f;
    float _knockbackWidthForce = 0.0f;
    float _knockbackHeightForce = 0.0f;
    float _knockbackTime = 0.0f;

    void Read(const JsonMemberReader& document)
    {
        _growthCount = document.Int("_growthCount");
        _growthIntervalTime = document.Float("_growthIntervalTime");
        _growthKeyArr = document.IntArray("_growthKeyArr");
        _growthDistance = document.Float("_growthDistance");
        _damageCoefficient = document.Float("_damageCoefficient");
        _knockbackWidthForce = document.Float("_knockbackWidthForce");
        _knockbackHeightForce = document.Float("_knockbackHeightForce");
        _knockbackTime = document.Float("_knockbackTime");
        // Each growth takes its effect from the end of the list, so the list must cover the count.
        if (_growthCount < 0 || _growthKeyArr.size() < static_cast<size_t>(_growthCount))
            throw JsonMemberError("member \"_growthKeyArr\" has " + std::to_string(_growthKeyArr.size()) +
                                  " entries, fewer than \"_growthCount\" (" + std::to_string(_growthCount) +
                                  ")");
    }
    std::vector<int32_t> EffectKeys() const { return _growthKeyArr; }
};
