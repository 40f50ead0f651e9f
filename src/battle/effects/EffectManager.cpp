/*
 * Hands out effects by table index and takes them back for reuse. A spawn advances the id counter,
 * takes a pooled effect or builds one from its template, enters it in the live map and then
 * enables it. The way back goes through RegisterEffectPool for a single effect or Clear for all
 * live ones, and both move the reference from the live map to the pool of the effect's index.
 */
#include "battle/effects/EffectManager.h"

#include "battle/effects/EffectComponents.h"
#include "battle/effects/SpineEffect.h"
#include "core/AddressablesSystem.h"
#include "data/EffectTable.h"
#include "data/loader/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld2D.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"

#include <vector>

namespace
{

constexpr int kPoolCapacity = 30;

} // namespace

void EffectManager::OnInitialize()
{
    DataManager::Addressables().State(AddressablesSystem::eState::Effect);
    _effectPoolDic.clear();
    engine::Engine::Current().physics().IgnoreLayerCollision(EffectLayer, EffectLayer, true);
    IsLoad = true;
}

BaseEffect* EffectManager::SpawnEffect(int index, engine::Vector3 position, float durationTime)
{
    // Advanced before the effect is taken, so a spawn that fails uses up an id as well.
    ++_worldID;
    BaseEffect* effect = TakeEffect(index);
    return effect ? Show(*effect, position, durationTime) : nullptr;
}

BaseEffect* EffectManager::SpawnEffect(int index, engine::Vector3 position, const std::string& animationName,
                                       float durationTime)
{
    ++_worldID;
    BaseEffect* effect = TakeEffect(index);
    if (!effect)
        return nullptr;
    // Has to come before Show, because SpineEffect::Enable starts the animation by this name. For
    // an effect of another kind the name is ignored and the effect is still shown.
    if (auto* spine = dynamic_cast<SpineEffect*>(effect))
        spine->SetAnimationName(animationName);
    return Show(*effect, position, durationTime);
}

BaseEffect* EffectManager::TakeEffect(int index)
{
    // The first request for an index creates its pool; later ones find it and leave its contents
    // alone.
    Pool& pool = _effectPoolDic.try_emplace(index, kPoolCapacity).first->second;
    if (BaseEffect* pooled = pool.GetItem().Get())
        return pooled;
    return CreateEffect(index);
}

BaseEffect* EffectManager::CreateEffect(int index)
{
    const EffectTable* table = DataManager::Find<EffectTable>();
    if (!table || !table->Contains(index))
    {
        engine::Log::Error("EffectManager: effect {} has no row in the effect table", index);
        return nullptr;
    }
    const std::string& path = table->Item(index).ResourcePath;
    engine::GameObject* object = engine::TemplateLibrary::Instantiate(path, &transform());
    if (!object)
        return nullptr; // the library has logged what is wrong with the template
    auto* effect = object->GetComponent<BaseEffect>();
    if (!effect)
    {
        engine::Log::Error("EffectManager: the template {} of effect {} has no effect component", path,
                           index);
        // Without this the unusable object would stay behind as a child of the manager, with
        // nothing else here keeping track of it.
        engine::GameObject::DestroyImmediate(object);
        return nullptr;
    }
    return &effect->Initialize(index);
}

BaseEffect* EffectManager::Show(BaseEffect& effect, engine::Vector3 position, float durationTime)
{
    effect.transform().SetParent(&transform());
    // Entered before Enable, so code that runs while the effect is being shown can already find it
    // by its id. The id is passed to Enable by value: a chain effect spawned in there moves the
    // counter on without changing this one's id.
    _worldSpawnEffectDic.insert_or_assign(_worldID, &effect);
    effect.Enable(_worldID, position, durationTime);
    return &effect;
}

void EffectManager::RegisterEffectPool(std::uint32_t worldID)
{
    const auto found = _worldSpawnEffectDic.find(worldID);
    if (found == _worldSpawnEffectDic.end())
        return;
    // Copied out first, since erasing the entry destroys the reference stored in it. Once the
    // entry is gone, a second call with the same id returns early and cannot pool the effect
    // twice.
    const engine::Ref<BaseEffect> effect = found->second;
    _worldSpawnEffectDic.erase(found);
    if (BaseEffect* live = effect.Get())
        _effectPoolDic.try_emplace(live->Index(), kPoolCapacity).first->second.Register(effect);
}

void EffectManager::Clear()
{
    // Taken out first: a disable handler may spawn, and what it spawns stays live.
    LiveMap live;
    live.swap(_worldSpawnEffectDic);
    for (auto& [worldID, ref] : live)
    {
        BaseEffect* effect = ref.Get();
        if (!effect)
            continue;
        // With false the return to the pool is left to the next line; RegisterEffectPool would
        // find nothing, as the swap has already taken this id out of the live map.
        effect->Disable(false);
        _effectPoolDic.try_emplace(effect->Index(), kPoolCapacity).first->second.Register(ref);
    }
}

BaseEffect* EffectManager::GetEffect(std::uint32_t worldID) const
{
    const auto found = _worldSpawnEffectDic.find(worldID);
    return found == _worldSpawnEffectDic.end() ? nullptr : found->second.Get();
}

std::size_t EffectManager::PooledCount(int index) const
{
    const auto found = _effectPoolDic.find(index);
    return found == _effectPoolDic.end() ? 0 : found->second.Count();
}
