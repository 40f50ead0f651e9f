#pragma once

#include "battle/effects/BaseEffect.h"
#include "core/MemoryPool.h"
#include "core/RecyclingAllocator.h"
#include "core/TSingletonMono.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Owns every effect object of the run: pools them per effect-table index, gives each spawn a new
// effect world id (a counter of its own, apart from the actors' ids) and keeps the live ones by
// that id. Effects are never destroyed during play.
class EffectManager : public TSingletonMono<EffectManager>
{
public:
    // The effect of an index at a position for a lifetime (0: the default, below 0: none); null
    // (logged) when the table has no such row or its template cannot be made.
    BaseEffect* SpawnEffect(int index, engine::Vector3 position, float durationTime);
    BaseEffect* SpawnEffect(int index, engine::Vector3 position)
    {
        return SpawnEffect(index, position, 0.0f);
    }
    // The same as T; null when the effect is not a T.
    template <typename T>
    T* SpawnEffect(int index, engine::Vector3 position, float durationTime)
    {
        return dynamic_cast<T*>(SpawnEffect(index, position, durationTime));
    }
    template <typename T>
    T* SpawnEffect(int index, engine::Vector3 position)
    {
        return SpawnEffect<T>(index, position, 0.0f);
    }
    // A skeletal effect with the animation it plays set before it is shown.
    BaseEffect* SpawnEffect(int index, engine::Vector3 position, const std::string& animationName,
                            float durationTime);

    // Takes the live effect of a world id out of the live map and back into its pool.
    void RegisterEffectPool(std::uint32_t worldID);
    // Disables every live effect and puts them all back into their pools (a new stage).
    void Clear();

    // The live effect of a world id, or null.
    BaseEffect* GetEffect(std::uint32_t worldID) const;
    std::size_t LiveCount() const { return _worldSpawnEffectDic.size(); }
    std::size_t PooledCount(int index) const;

protected:
    void OnInitialize() override;

private:
    using Pool = MemoryPool<engine::Ref<BaseEffect>>;

    // The next pooled effect of an index, or a new one made from its template.
    BaseEffect* TakeEffect(int index);
    BaseEffect* CreateEffect(int index);
    BaseEffect* Show(BaseEffect& effect, engine::Vector3 position, float durationTime);

    std::uint32_t _worldID = 0;
    std::map<int, Pool> _effectPoolDic;
    // A hit shows effects many times a second: the entries' storage is reused.
    using LiveMap = std::map<std::uint32_t, engine::Ref<BaseEffect>, std::less<>,
                             RecyclingAllocator<std::pair<const std::uint32_t, engine::Ref<BaseEffect>>>>;
    LiveMap _worldSpawnEffectDic;
};
