#pragma once

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEnums.h"
#include "core/MemoryPool.h"
#include "core/SlotDictionary.h"
#include "core/StreamingLoadConstructure.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Makes actors: from the pool of their kind and template when one waits there, else from their
// object template (loaded first when it is not in memory). Every spawn request takes the next world
// id at once, so ids follow the order of the requests whatever order the loads complete in. The
// factory keeps the live actors by world id.
class ActorFactory
{
public:
    using ActorDictionary = SlotDictionary<std::uint32_t, engine::Ref<Actor>>;

    // Actor objects are made under `instanceRoot`.
    explicit ActorFactory(engine::Transform& instanceRoot);
    ~ActorFactory();
    ActorFactory(const ActorFactory&) = delete;
    ActorFactory& operator=(const ActorFactory&) = delete;

    // An actor of the row `index` of the kind's table. An enemy's position other than zero is an
    // offset from the hero. The handle is valid once the actor exists; a row or template that does
    // not exist is reported and its handle never becomes valid.
    template <typename T>
    std::shared_ptr<StreamingLoadConstructure<T>> SpawnActor(eCharacterType type, std::int64_t index,
                                                             engine::Vector3 position);
    // Takes an actor off the live map into its pool; an id that is not live is ignored.
    void RegistActor(std::uint32_t worldID);

    const ActorDictionary& Actors() const { return _actorDic; }
    std::uint32_t CurrentWorldID() const { return _currentWorldID; }
    // Idle actors in the pool of a kind and template.
    std::size_t PoolCount(eCharacterType type, std::int32_t pathHash) const;

private:
    // What a spawn reads from the kind's table row; the texts are the table's own.
    struct SpawnRow
    {
        std::string_view ResourcePath;
        std::int32_t PathHash = 0;
        std::string_view SkinName;
        bool IsPartner = false;
    };
    // A row kept by a load that completes later.
    struct OwnedSpawnRow
    {
        explicit OwnedSpawnRow(const SpawnRow& row)
            : ResourcePath(row.ResourcePath), PathHash(row.PathHash), SkinName(row.SkinName),
              IsPartner(row.IsPartner)
        {
        }
        SpawnRow View() const { return {ResourcePath, PathHash, SkinName, IsPartner}; }

        std::string ResourcePath;
        std::int32_t PathHash = 0;
        std::string SkinName;
        bool IsPartner = false;
    };

    bool FindRow(eCharacterType type, std::int64_t index, SpawnRow& row) const;
    engine::Vector3 SpawnPosition(eCharacterType type, engine::Vector3 position) const;
    // An idle actor of the pool (made when missing), or null.
    Actor* TakeFromPool(eCharacterType type, std::int32_t pathHash);
    // A new actor object from the cached template, made ready (Initialize, hash); null on failure.
    Actor* Instantiate(const SpawnRow& row, std::int64_t index);
    // The skin of a partner object that served another partner row before.
    static void ApplyPartnerSkin(Actor& actor, eCharacterType type, std::int64_t index, const SpawnRow& row);
    static void SetSkin(Actor& actor, std::string_view skin);
    void PutLive(std::uint32_t worldID, Actor& actor) { _actorDic.Set(worldID, &actor); }
    // A pooled or loaded actor takes its place: position, skin, spawn, and live under its world id.
    void Place(Actor& actor, eCharacterType type, std::int64_t index, std::uint32_t worldID,
               engine::Vector3 position, const SpawnRow& row);
    static void ReportMissingClass(const char* wanted, const Actor& actor);

    std::map<eCharacterType, std::map<std::int32_t, MemoryPool<engine::Ref<Actor>>>> _actorPool;
    engine::Ref<engine::Transform> _instanceRoot;
    ActorDictionary _actorDic;
    std::uint32_t _currentWorldID = 0;
    // Load completions check it, so a load that ends after the factory is gone does nothing.
    std::shared_ptr<ActorFactory*> _self;
};

template <typename T>
std::shared_ptr<StreamingLoadConstructure<T>>
ActorFactory::SpawnActor(eCharacterType type, std::int64_t index, engine::Vector3 position)
{
    const std::uint32_t worldID = ++_currentWorldID;
    SpawnRow row;
    if (!FindRow(type, index, row))
        return StreamingLoadConstructure<T>::Make();
    position = SpawnPosition(type, position);

    if (Actor* pooled = TakeFromPool(type, row.PathHash))
    {
        T* actor = dynamic_cast<T*>(pooled);
        auto handle = StreamingLoadConstructure<T>::Make();
        if (!actor)
        {
            ReportMissingClass(typeid(T).name(), *pooled);
            _actorPool[type][row.PathHash].Register(pooled);
            return handle;
        }
        Place(*actor, type, index, worldID, position, row);
        handle->LoadActor = actor;
        return handle;
    }

    auto handle = DataManager::Addressables().template LoadStreamingAsset<T>(std::string(row.ResourcePath));
    if (handle->IsValid())
    {
        handle->LoadActor.Reset();
        Actor* made = Instantiate(row, index);
        T* actor = dynamic_cast<T*>(made);
        if (!actor)
        {
            if (made)
                ReportMissingClass(typeid(T).name(), *made);
            return handle;
        }
        Place(*actor, type, index, worldID, position, row);
        handle->LoadActor = actor;
        return handle;
    }

    std::weak_ptr<ActorFactory*> self = _self;
    std::weak_ptr<StreamingLoadConstructure<T>> pending = handle;
    // OnInstantiateActor: the instance is live before it spawns, and a partner's skin is set last.
    handle->AsyncOperation->OnCompleted(
        [self, pending, type, index, worldID, position, owned = OwnedSpawnRow(row)](engine::AsyncOperation&)
        {
            auto factory = self.lock();
            auto waiting = pending.lock();
            if (!factory || !waiting)
                return;
            const SpawnRow row = owned.View();
            Actor* made = (*factory)->Instantiate(row, index);
            T* actor = dynamic_cast<T*>(made);
            if (!actor)
            {
                if (made)
                    ReportMissingClass(typeid(T).name(), *made);
                return;
            }
            waiting->LoadActor = actor;
            actor->transform().SetPosition(position);
            (*factory)->PutLive(worldID, *actor);
            actor->Spawn(index, worldID, type, row.IsPartner);
            if (type == eCharacterType::Partner)
                SetSkin(*actor, row.SkinName);
        });
    return handle;
}
