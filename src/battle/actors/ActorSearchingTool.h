#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Ref.h"

#include <cstdint>
#include <unordered_set>

class Actor;

// A reusable filter of actor searches: its users switch on the conditions they need and adjust
// them between searches (for example to leave out actors already hit).
class ActorSearchingTool
{
public:
    // Each returns the tool, so that conditions chain; adding a condition again replaces its
    // parameter, except the excluded ids, which accumulate.
    ActorSearchingTool& AddConditionCharacterType(eCharacterType type);
    ActorSearchingTool& AddConditionDistance(Actor& pivot, float sqrDistance);
    ActorSearchingTool& AddConditionFSMState(eFSMState mask);
    ActorSearchingTool& AddConditionCullingWorldID(std::uint32_t worldID);
    // Switches one condition off; switching the exclusion off forgets every excluded id.
    void DisableCondition(eActorFinderAttribute flag);

    // The actor passes every condition that is on.
    bool CheckCondition(Actor& actor) const;

    bool HasCondition(eActorFinderAttribute flag) const
    {
        return (_attribute & flag) != eActorFinderAttribute::None;
    }

    // Only actors that can still be attacked pass.
    bool PossibleAttackable = false;

private:
    eActorFinderAttribute _attribute = eActorFinderAttribute::None;
    eCharacterType _characterType = eCharacterType::None;
    eFSMState _fsmState = eFSMState::Idle;
    // Any life of the pivot: the tools of a pooled actor measure from it in every life.
    engine::Ref<Actor> _distancePivotActor;
    float _sqrDistance = 0.0f;
    std::unordered_set<std::uint32_t> _cullingIDHash;
};
