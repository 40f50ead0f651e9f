/*
 * Filters actors for searches. Each adder raises a flag and stores that condition's parameter, and
 * the check then tests only the flagged conditions, all of which must hold. PossibleAttackable
 * stands outside the flags and is tested first.
 */
#include "battle/actors/ActorSearchingTool.h"

#include "battle/actors/Actor.h"
#include "engine/Transform.h"

ActorSearchingTool& ActorSearchingTool::AddConditionCharacterType(eCharacterType type)
{
    _attribute = _attribute | eActorFinderAttribute::CharacterType;
    _characterType = type;
    return *this;
}

ActorSearchingTool& ActorSearchingTool::AddConditionDistance(Actor& pivot, float sqrDistance)
{
    _attribute = _attribute | eActorFinderAttribute::Distance;
    _distancePivotActor = &pivot;
    _sqrDistance = sqrDistance;
    return *this;
}

ActorSearchingTool& ActorSearchingTool::AddConditionFSMState(eFSMState mask)
{
    _attribute = _attribute | eActorFinderAttribute::FSMState;
    _fsmState = mask;
    return *this;
}

ActorSearchingTool& ActorSearchingTool::AddConditionCullingWorldID(std::uint32_t worldID)
{
    _attribute = _attribute | eActorFinderAttribute::CullingWorldID;
    _cullingIDHash.insert(worldID);
    return *this;
}

// Parameters other than the excluded ids stay stored but go unread while their flag is down.
void ActorSearchingTool::DisableCondition(eActorFinderAttribute flag)
{
    if (!HasCondition(flag))
        return;
    _attribute = _attribute & ~flag;
    if (flag == eActorFinderAttribute::CullingWorldID)
        _cullingIDHash.clear();
}

bool ActorSearchingTool::CheckCondition(Actor& actor) const
{
    if (PossibleAttackable && !actor.IsPossibleAttack())
        return false;
    if (HasCondition(eActorFinderAttribute::CharacterType) && actor.CharacterType() != _characterType)
        return false;
    if (HasCondition(eActorFinderAttribute::Distance))
    {
        // A destroyed pivot measures nothing: nothing is in reach.
        const Actor* pivot = _distancePivotActor.Get();
        if (!pivot)
            return false;
        // Both sides are squared, which saves a root: a reach of 3 is passed as 9, and an actor
        // exactly 3 away still passes.
        const float sqr = (pivot->transform().position() - actor.transform().position()).sqrMagnitude();
        if (sqr > _sqrDistance)
            return false;
    }
    // The mask lists alternatives, so one bit in common is enough; a mask of zero rejects every
    // actor.
    if (HasCondition(eActorFinderAttribute::FSMState) &&
        (actor.FSMState() & _fsmState) == static_cast<eFSMState>(0))
        return false;
    if (HasCondition(eActorFinderAttribute::CullingWorldID) && _cullingIDHash.contains(actor.WorldID()))
        return false;
    return true;
}
