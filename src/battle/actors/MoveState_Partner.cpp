/*
 * Places a partner at the hero's position plus the offset of its slot, unless FollowHeroState has
 * already dealt with the frame. The position is set outright, so neither speed nor frame time
 * plays a part, and without a hero the partner stays put.
 */
#include "battle/actors/MoveState_Partner.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "core/ClientConst.h"
#include "engine/Transform.h"

void MoveState_Partner::OnStateEnter() {}

void MoveState_Partner::OnStateStay(float /*delta*/)
{
    if (FollowHeroState())
        return;
    const Actor* hero = ActorManager::PlayerCharacter();
    if (!hero)
        return;
    const auto& offsets = ClientConst::PartnerOffset();
    // A number beyond the offsets gets a zero offset, which puts the partner right on the hero; a
    // negative one becomes a huge size_t and ends the same way.
    const auto slot = static_cast<std::size_t>(_controller->PartnerNumber);
    const engine::Vector3 offset = slot < offsets.size() ? offsets[slot] : engine::Vector3::zero();
    // A hero standing still leaves its partners where they are.
    const engine::Vector3 place = hero->transform().position() + offset;
    engine::Transform& transform = _owner->transform();
    if (!(transform.position() == place))
        transform.SetPosition(place);
}

void MoveState_Partner::OnStateExit() {}
