#pragma once

#include "battle/skills/CommonSkill.h"

// A skull bomb on the target that blows 0.3 s later; stronger with its relic.
class SkulBomb final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "SkulBomb";

    SkulBomb(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
