#pragma once

#include "battle/skills/CommonSkill.h"

// Meteors that slant down somewhere in front of the owner, one every D / N from the first
// interval on, each with its own roll where it lands.
class Meteor final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "Meteor";

    Meteor(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One meteor from the sky to its fall point, a second of game time.
    engine::Routine OneMeteor(engine::Vector3 fallPoint);
};
