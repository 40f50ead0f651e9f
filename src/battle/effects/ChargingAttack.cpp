/*
 * Slides a hit box to the right every frame and turns its contact with a monster into an attack
 * queued in the hero's name; the movement and the contact handler share no state.
 */
#include "battle/effects/ChargingAttack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "core/TimeManager.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void ChargingAttack::OnEnable()
{
    // Hiding the object stops the routine.
    StartCoroutine(Slide(), "ChargingAttack.Slide");
}

engine::Routine ChargingAttack::Slide()
{
    while (true)
    {
        engine::Vector3 position = transform().position();
        // Scaled by the frame time: at speed 30, a frame of 0.02 s moves the box 0.6 units.
        position.x += speed * TimeManager::DeltaTime();
        position.z = 0.0f;
        transform().SetPosition(position);
        co_await engine::WaitForNextFrame{};
    }
}

void ChargingAttack::OnTriggerEnter2D(engine::Collider2D& other)
{
    // The cast gives null both when no actor is found and when the actor is not a monster, so one
    // test covers both.
    const auto* monster = dynamic_cast<const Monster*>(other.gameObject().GetComponentInParent<Actor>(true));
    if (!monster || !ActorManager::HasInstance())
        return;
    ActorManager& manager = ActorManager::Instance();
    const Actor* hero = manager.FindCharacter();
    if (!hero)
        return;
    // Dead monsters are queued too; the queue drops hits on the dead.
    manager.PushAttackHandler(
        {hero->WorldID(), monster->WorldID(), hero->StatComponent().AttackDamage(), false});
}
