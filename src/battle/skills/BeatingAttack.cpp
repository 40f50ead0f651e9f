/*
 * Moves its object onto the hero's special target each frame, and turns a trigger contact with a
 * monster into an attack handed to ActorManager in the hero's name. Without a hero or a target the
 * object stays where it is.
 */
#include "battle/skills/BeatingAttack.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "core/Utility.h"
#include "engine/Collider2D.h"
#include "engine/Transform.h"

void BeatingAttack::Update()
{
    const Actor* hero = ActorManager::PlayerCharacter();
    if (!hero || !hero->IsInitialized())
        return;
    const Actor* target = hero->Controller().SpecialTarget.Get();
    if (!target)
        return;
    engine::Vector3 destination = target->transform().position();
    destination.z = 0.0f;
    // The turn comes before the move, because afterwards both positions are equal and give no
    // direction.
    if (UseLookAtDestination)
        transform().SetRotation(Utility::LookAt(transform().position(), destination));
    transform().SetPosition(destination);
}

void BeatingAttack::OnTriggerEnter2D(engine::Collider2D& other)
{
    const Monster* monster = other.GetComponentInParent<Monster>();
    if (!monster)
        return;
    const Actor* hero = ActorManager::Instance().FindCharacter();
    if (!hero)
        return;
    ActorManager::Instance().PushAttackHandler(
        {hero->WorldID(), monster->WorldID(), hero->StatComponent().AttackDamage(), false, true});
}
