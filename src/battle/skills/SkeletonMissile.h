#pragma once

#include "battle/skills/CommonSkill.h"
#include "battle/skills/SpawnedEffect.h"

#include <cstdint>
#include <map>

// Skull missiles that leave a portal above the owner, circle near it and dive at an enemy; the
// skill waits for all of them to land before it can be used again. Its relic adds damage.
class SkeletonMissile final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "SkeletonMissile";

    SkeletonMissile(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    // The base form, then every missile in flight goes back to its pool.
    void Reset(bool timeReset, Actor& owner) override;
    // Not while a missile of the last use is still flying.
    bool IsPossibleUse() override;

    std::size_t MissilesInFlight() const { return _effectHash.size(); }

protected:
    engine::Routine IEUsingSequence() override;

private:
    engine::Routine Flight(SpawnedEffect missile);

    // The missiles in flight by effect world id.
    std::map<std::uint32_t, SpawnedEffect> _effectHash;
};
