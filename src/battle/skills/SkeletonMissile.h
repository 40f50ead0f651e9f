#pragma once

#include "battle/skills/CommonSkill.h"
#include "battle/skills/SpawnedEffect.h"
#include "core/RecyclingAllocator.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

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
    // A missile and the routine that steers it, on the actor that runs it.
    struct InFlight
    {
        SpawnedEffect missile;
        engine::Ref<Actor> runner;
        engine::Coroutine flight;
    };

    engine::Routine Flight(SpawnedEffect missile);
    static void ShakeOnLanding();
    // Forgets the missiles that are gone, and ends those whose flight stopped with its owner.
    void EndStoppedFlights();

    // The missiles in flight by effect world id; every volley makes and drops its entries.
    std::map<std::uint32_t, InFlight, std::less<>,
             RecyclingAllocator<std::pair<const std::uint32_t, InFlight>>>
        _effectHash;
};
