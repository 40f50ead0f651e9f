#pragma once

#include "data/loader/JsonMemberReader.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The script members of the execution skill (DellaSkill), as its document declares them.
struct DellaSkillParameter
{
    static constexpr std::string_view ClassName = "DellaSkill";

    int32_t _effectKey = 0;

    void Read(const JsonMemberReader& document) { _effectKey = document.Int("_effectKey"); }
    std::vector<int32_t> EffectKeys() const { return {_effectKey}; }
};
