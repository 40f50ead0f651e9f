/*
 * Turns a spawn request into a live actor and takes the actor back when its life ends. The table
 * row found for the kind gives the template path, its hash and the skin. Kind and hash together
 * choose a pool, and a new object is made when that pool has none to give. The live map holds an
 * actor from its spawn until RegistActor moves it back to the pool.
 */
#include "battle/actors/ActorFactory.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/SkinComponent.h"
#include "core/AddressablesSystem.h"
#include "data/CharacterTable.h"
#include "data/MonsterTable.h"
#include "data/PartnerTable.h"
#include "engine/GameObject.h"

namespace
{
const char* KindName(eCharacterType type)
{
    switch (type)
    {
    case eCharacterType::Main:
        return "hero";
    case eCharacterType::Partner:
        return "partner";
    case eCharacterType::Enemy:
        return "monster";
    case eCharacterType::None:
        break;
    }
    return "actor of no kind";
}
} // namespace

ActorFactory::ActorFactory(engine::Transform& instanceRoot)
    : _instanceRoot(&instanceRoot), _self(std::make_shared<ActorFactory*>(this))
{
    // Indexing alone creates the empty inner map, so the four kinds have their entries from the
    // start.
    for (const eCharacterType type :
         {eCharacterType::None, eCharacterType::Main, eCharacterType::Partner, eCharacterType::Enemy})
        _actorPool[type];
}

ActorFactory::~ActorFactory() = default;

// Fills `row` with views into the table's own strings, so a caller that outlives this call's table
// data must copy them, as OwnedSpawnRow does. A missing table and a missing row end in the same
// error, with `row` untouched.
bool ActorFactory::FindRow(eCharacterType type, std::int64_t index, SpawnRow& row) const
{
    switch (type)
    {
    case eCharacterType::Enemy:
        if (const MonsterTable* table = DataManager::Find<MonsterTable>())
            if (const Data::MonsterData* data = table->Item(index))
            {
                row = {data->ResourcePath, data->PathHash, data->SkinName, false};
                return true;
            }
        break;
    case eCharacterType::Partner:
        if (const PartnerTable* table = DataManager::Find<PartnerTable>())
            if (const Data::PartnerData* data = table->Item(index))
            {
                row = {data->ResourcePath, data->PathHash, data->SkinName, true};
                return true;
            }
        break;
    case eCharacterType::Main:
        if (const CharacterTable* table = DataManager::Find<CharacterTable>())
            if (const Data::CharacterData* data = table->Item(index))
            {
                row = {data->ResourcePath, data->PathHash, {}, false};
                return true;
            }
        break;
    case eCharacterType::None:
        break;
    }
    engine::Log::Error("cannot spawn {} {}: its table has no such row", KindName(type), index);
    return false;
}

engine::Vector3 ActorFactory::SpawnPosition(eCharacterType type, engine::Vector3 position) const
{
    // With the hero at (10, 0, 0), an enemy asked for at (3, 0, 0) lands at (13, 0, 0). An offset
    // shorter than 1e-5 counts as zero and stays a world position, as does any offset while there
    // is no hero.
    if (type != eCharacterType::Enemy || position.sqrMagnitude() < 1e-10f)
        return position;
    if (const Actor* hero = ActorManager::PlayerCharacter())
        return hero->transform().position() + position;
    return position;
}

Actor* ActorFactory::TakeFromPool(eCharacterType type, std::int32_t pathHash)
{
    MemoryPool<engine::Ref<Actor>>& pool = _actorPool[type][pathHash];
    // An actor object destroyed meanwhile (its scene went away) is skipped.
    while (pool.Count() > 0)
        if (Actor* actor = pool.GetItem().Get())
            return actor;
    return nullptr;
}

Actor* ActorFactory::Instantiate(const SpawnRow& row, std::int64_t index)
{
    engine::Transform* root = _instanceRoot.Get();
    engine::GameObject* made =
        root ? DataManager::Addressables().InstantiateAsset(row.ResourcePath, root) : nullptr;
    if (!made)
    {
        engine::Log::Error("cannot make actor {} from template '{}'", index, row.ResourcePath);
        return nullptr;
    }
    Actor* actor = made->GetComponent<Actor>();
    if (!actor)
    {
        engine::Log::Error("template '{}' (row {}) has no actor component", row.ResourcePath, index);
        engine::GameObject::Destroy(made);
        return nullptr;
    }
    // Pooled objects do not pass here again, so Initialize runs once per object.
    actor->Initialize();
    // RegistActor reads this hash to find the pool the object goes back to.
    actor->SpawnHashCode = row.PathHash;
    return actor;
}

void ActorFactory::ApplyPartnerSkin(Actor& actor, eCharacterType type, std::int64_t index,
                                    const SpawnRow& row)
{
    // Compares with the index of the object's previous life: one that served partner 3 gets a new
    // skin for partner 5 and keeps its skin for partner 3.
    if (type == eCharacterType::Partner && actor.Index() != index)
        SetSkin(actor, row.SkinName);
}

// The skin step must come before Spawn, which gives the actor its new index. The actor goes live
// last, so during Spawn it cannot yet be found under the new world id.
void ActorFactory::Place(Actor& actor, eCharacterType type, std::int64_t index, std::uint32_t worldID,
                         engine::Vector3 position, const SpawnRow& row)
{
    actor.transform().SetPosition(position);
    ApplyPartnerSkin(actor, type, index, row);
    actor.Spawn(index, worldID, type, row.IsPartner);
    PutLive(worldID, actor);
}

void ActorFactory::SetSkin(Actor& actor, std::string_view skin)
{
    actor.SkinComponent().SetSkin(std::string(skin));
}

void ActorFactory::ReportMissingClass(const char* wanted, const Actor& actor)
{
    engine::Log::Error("actor '{}' is not of the class {} its spawner asked for", actor.gameObject().name(),
                       wanted);
}

void ActorFactory::RegistActor(std::uint32_t worldID)
{
    const engine::Ref<Actor>* live = _actorDic.Find(worldID);
    if (!live)
        return;
    // Copied because `live` points into the map entry that the next line removes. An actor whose
    // object is already destroyed leaves the map without entering a pool.
    const engine::Ref<Actor> actor = *live;
    _actorDic.Remove(worldID);
    if (const Actor* a = actor.Get())
        _actorPool[a->CharacterType()][a->SpawnHashCode].Register(actor);
}

// Looks up with find, since indexing would create an empty pool for each hash asked about.
std::size_t ActorFactory::PoolCount(eCharacterType type, std::int32_t pathHash) const
{
    const auto kind = _actorPool.find(type);
    if (kind == _actorPool.end())
        return 0;
    const auto pool = kind->second.find(pathHash);
    return pool == kind->second.end() ? 0 : pool->second.Count();
}
