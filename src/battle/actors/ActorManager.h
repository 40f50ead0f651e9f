#pragma once

#include "battle/actors/ActorFactory.h"
#include "battle/actors/ActorSearchingTool.h"
#include "battle/actors/AttackHandler.h"
#include "battle/actors/BattleLinks.h"
#include "core/RingQueue.h"
#include "core/TSingletonMono.h"

#include <cstdint>
#include <memory>
#include <vector>

class Actor;

// Hits that landed on enemies since the manager was made, by who dealt them.
struct HitCounts
{
    std::int64_t Hero = 0;
    std::int64_t Partner = 0;
    std::int64_t Skill = 0;
};

// The actor registry and the damage queue. Every hit and heal of the battle is queued here and the
// queue is applied once per frame while game time flows; while it does not, the records wait.
class ActorManager final : public TSingletonMono<ActorManager>
{
public:
    // ---- damage queue ----
    void PushAttackHandler(const AttackHandler& handler) { _attackHandlerQueue.Push(handler); }
    // Applies every queued record, those pushed meanwhile included; records whose target is gone
    // or dead are dropped.
    void OnUpdateAttackHandler();
    std::size_t PendingAttackCount() const { return _attackHandlerQueue.Count(); }
    const HitCounts& LandedHits() const { return _landedHits; }

    // ---- spawning ----
    template <typename T>
    std::shared_ptr<StreamingLoadConstructure<T>> SpawnCharacter(std::int64_t index, engine::Vector3 position)
    {
        return _actorFactory->SpawnActor<T>(eCharacterType::Main, index, position);
    }
    // The offset is from the hero; zero is the world origin.
    template <typename T>
    std::shared_ptr<StreamingLoadConstructure<T>> SpawnMonster(std::int64_t index, engine::Vector3 offset)
    {
        return _actorFactory->SpawnActor<T>(eCharacterType::Enemy, index, offset);
    }
    template <typename T>
    std::shared_ptr<StreamingLoadConstructure<T>> SpawnPartner(std::int64_t index, engine::Vector3 position)
    {
        return _actorFactory->SpawnActor<T>(eCharacterType::Partner, index, position);
    }
    void RegisterActorPool(std::uint32_t worldID) { _actorFactory->RegistActor(worldID); }
    const ActorFactory::ActorDictionary& GetSpawnedActors() const { return _actorFactory->Actors(); }
    ActorFactory& Factory() { return *_actorFactory; }
    // The live actor of a world id, or null.
    Actor* GetActor(std::uint32_t worldID) const;

    // ---- searches, in live-map order ----
    // The first live actor that is not a partner and passes the filter, or null.
    Actor* FindActor(const ActorSearchingTool& tool) const;
    // Every such actor, into `found` (emptied first); a caller that keeps `found` reuses its storage.
    void FindActorQueue(const ActorSearchingTool& tool, std::vector<Actor*>& found) const;
    // The same, as a new list.
    std::vector<Actor*> FindActorQueue(const ActorSearchingTool& tool) const;
    // The first live hero or partner, or null.
    Actor* FindCharacter() const;

    // ---- the world around the actors ----
    // The hero on the field (the player hub keeps it), or null.
    static Actor* PlayerCharacter();
    // What the actors call outside the battle; empty links before a manager exists.
    static BattleLinks Links();
    static void SetLinks(BattleLinks links) { Instance()._links = links; }
    // An enemy died: one kill for today's daily quests.
    static void ReportKill();

protected:
    void OnInitialize() override;
    void Update() override;

private:
    std::unique_ptr<ActorFactory> _actorFactory;
    void CountHit(const AttackHandler& handler);

    RingQueue<AttackHandler> _attackHandlerQueue;
    BattleLinks _links;
    HitCounts _landedHits;
};
