/*
 * Delivers queued damage and heals to the live actors and answers searches over them. Other code
 * queues handlers that name caster and target by world id; while time flows, each Update drains
 * the queue and resolves those ids through the factory's live map. OnInitialize has to run first,
 * because the lookups use the factory without checking for it.
 */
#include "battle/actors/ActorManager.h"

#include "battle/actors/Actor.h"
#include "battle/actors/Character.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotDataProperty.h"

void ActorManager::OnInitialize()
{
    _actorFactory = std::make_unique<ActorFactory>(transform());
    IsLoad = true;
}

void ActorManager::Update()
{
    if (TimeManager::Instance().IsActiveTimeFlow)
        OnUpdateAttackHandler();
}

void ActorManager::OnUpdateAttackHandler()
{
    // Runs until the queue is empty, so a handler queued by a Hit is dealt with in the same pass.
    // Entries whose target is gone or dead are dropped.
    while (!_attackHandlerQueue.Empty())
    {
        const AttackHandler handler = _attackHandlerQueue.Pop();
        Actor* target = GetActor(handler.TargetID);
        if (!target || target->FSMState() == eFSMState::Death)
            continue;
        // The sign selects the path: 0 still counts as a hit, -5 is a heal.
        if (handler.Damage >= 0.0)
        {
            if (target->CharacterType() == eCharacterType::Enemy)
                CountHit(handler);
            target->Hit(handler);
        }
        else
            target->Recovery(handler);
    }
}

void ActorManager::CountHit(const AttackHandler& handler)
{
    // Skills are tested first, so a partner's skill counts as Skill and needs no living caster. A
    // basic hit whose caster is gone is not counted.
    if (handler.IsSkill)
    {
        ++_landedHits.Skill;
        return;
    }
    const Actor* caster = GetActor(handler.CasterID);
    if (!caster)
        return;
    if (caster->IsPartner)
        ++_landedHits.Partner;
    else if (caster->CharacterType() == eCharacterType::Main)
        ++_landedHits.Hero;
}

Actor* ActorManager::GetActor(std::uint32_t worldID) const
{
    const engine::Ref<Actor>* live = _actorFactory->Actors().Find(worldID);
    return live ? live->Get() : nullptr;
}

// Returns the first match in the map's order. Partners are passed over whatever the tool asks for.
Actor* ActorManager::FindActor(const ActorSearchingTool& tool) const
{
    Actor* found = nullptr;
    _actorFactory->Actors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& ref)
        {
            Actor* actor = ref.Get();
            if (actor && !actor->IsPartner && tool.CheckCondition(*actor))
                found = actor;
            return found == nullptr;
        });
    return found;
}

void ActorManager::FindActorQueue(const ActorSearchingTool& tool, std::vector<Actor*>& found) const
{
    // Clearing first lets a caller reuse one vector from search to search.
    found.clear();
    _actorFactory->Actors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& ref)
        {
            Actor* actor = ref.Get();
            if (actor && !actor->IsPartner && tool.CheckCondition(*actor))
                found.push_back(actor);
            return true;
        });
}

std::vector<Actor*> ActorManager::FindActorQueue(const ActorSearchingTool& tool) const
{
    std::vector<Actor*> found;
    FindActorQueue(tool, found);
    return found;
}

Actor* ActorManager::FindCharacter() const
{
    Actor* found = nullptr;
    _actorFactory->Actors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& ref)
        {
            Actor* actor = ref.Get();
            // Matches by class, not by character type; the cast of a destroyed actor's null gives
            // null and is skipped.
            if (dynamic_cast<Character*>(actor))
                found = actor;
            return found == nullptr;
        });
    return found;
}

namespace
{
// The hero is asked for many times a frame; its cast is made once for each object set as the
// hero (a handle names one object for its whole life).
engine::ObjectHandle castHero;
// Meaningful only together with castHero; it stays null when the hero object is not an Actor, so a
// failed cast is remembered too.
Actor* castHeroActor = nullptr;
} // namespace

Actor* ActorManager::PlayerCharacter()
{
    const engine::Ref<engine::Object> hero = Player::PlayerCharacter();
    engine::Object* object = hero.Get();
    // Tested before the cache, so the stored pointer is not returned once the hero object is gone.
    if (!object)
        return nullptr;
    if (!(hero.handle() == castHero))
    {
        castHeroActor = dynamic_cast<Actor*>(object);
        castHero = hero.handle();
    }
    return castHeroActor;
}

BattleLinks ActorManager::Links()
{
    // Before a manager exists, callers get default links instead of reaching for an instance.
    return HasInstance() ? Instance()._links : BattleLinks{};
}

void ActorManager::ReportKill()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (owner.HasModules())
        owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::Kill);
}
