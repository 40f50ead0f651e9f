#include "battle/effects/BaseEffect.h"

#include "battle/effects/EffectManager.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/SoundManager.h"
#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "data/DataManager.h"
#include "data/EffectTable.h"
#include "data/SoundTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

namespace
{

// The charge attack's flash: always one second, and a given lifetime adds its own sound.
constexpr int kChargeFlashEffect = 94;
constexpr float kChargeFlashLifetime = 1.0f;
constexpr int kChargeFlashSound = 20039;
constexpr float kDefaultLifetime = 2.0f;
// A sound index that stands for one of the hit sounds at random.
constexpr int kRandomHitSound = 10014;

} // namespace

// ---- life ------------------------------------------------------------------------------------

void BaseEffect::SetParticleDurationTime(float /*seconds*/) {}

BaseEffect& BaseEffect::Initialize(int index)
{
    _index = index;
    _soundIndex = DataManager::Get<EffectTable>().Item(index).SoundIndex;
    _trailRenderer = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    return *this;
}

void BaseEffect::Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime)
{
    HitEvent.Clear();
    OverlapChainEvent.Clear();
    _worldID = worldID;
    _isActive = true;
    transform().SetPosition(position);
    _elapsedTime = 0.0f;
    // The hit of a previous life must not be credited again by this one.
    _casterID = 0;
    _damage = 0.0;
    _isCritical = false;

    if (durationTime == 0.0f)
    {
        _targetDurationTime = _index == kChargeFlashEffect ? kChargeFlashLifetime : kDefaultLifetime;
        _useDefaultDurationTime = true;
    }
    else if (durationTime > 0.0f)
    {
        _useDefaultDurationTime = false;
        if (_index == kChargeFlashEffect)
        {
            _targetDurationTime = kChargeFlashLifetime;
            SoundManager::Instance().PlaySFXMusic(kChargeFlashSound);
        }
        else
        {
            _targetDurationTime = durationTime;
        }
    }
    else
    {
        _targetDurationTime = 0.0f;
    }

    if (_soundIndex != -1)
    {
        const int sound = _soundIndex == kRandomHitSound ? _random.Range(SoundTable::FirstRandomHitSound,
                                                                         SoundTable::LastRandomHitSound + 1)
                                                         : _soundIndex;
        SoundManager::Instance().PlaySFXMusic(sound);
    }
    SpawnChainEffect(eEffectChainCondition::Enable);
    gameObject().SetActive(true);
}

void BaseEffect::Disable(bool isRegist)
{
    if (!_isActive)
        return;
    HitEvent.Raise(*this, _damage);
    _ignoreCollisionHash.clear();
    _isActive = false;
    _builderAttribute = eEffectAttribute::None;
    DisableEvent.Raise();
    DisableEvent.Clear();
    if (isRegist)
        EffectManager::Instance().RegisterEffectPool(_worldID);
    gameObject().SetActive(false);
    _postEffectType = eMissilePostEffectType::None;
    if (engine::TrailRenderer* trail = _trailRenderer.Get())
        trail->Clear();
}

void BaseEffect::Tick()
{
    if (!_isActive || _targetDurationTime == 0.0f)
        return;
    _elapsedTime += TimeManager::DeltaTime();
    if (_elapsedTime > _targetDurationTime)
    {
        Disable(true);
        SpawnChainEffect(eEffectChainCondition::Disable);
    }
}

void BaseEffect::SpawnChainEffect(eEffectChainCondition condition)
{
    const Data::EffectData& row = DataManager::Get<EffectTable>().Item(_index);
    if (!row.EffectChainDictionary || !row.EffectChainDictionary->contains(condition))
        return;
    const int chained = row.EffectChainDictionary->at(condition);
    float duration = 0.0f;
    if (row.EffectChainDurationDictionary && row.EffectChainDurationDictionary->contains(condition))
        duration = row.EffectChainDurationDictionary->at(condition);
    EffectManager::Instance().SpawnEffect(chained, transform().position(), duration);
}

// ---- builder ---------------------------------------------------------------------------------

BaseEffect& BaseEffect::SetOverlapAbnormalEvent(std::function<void()> action)
{
    if (HasAttribute(_builderAttribute, eEffectAttribute::Overlap))
    {
        OverlapChainEvent.Clear();
        OverlapChainEvent.Add(std::move(action));
    }
    return *this;
}

BaseEffect& BaseEffect::SetPostEffect(eMissilePostEffectType type, float value)
{
    _postEffectType = type;
    _postEffectValue = value;
    return *this;
}

BaseEffect& BaseEffect::AddIgnoreCollision(std::uint32_t actorWorldID)
{
    _ignoreCollisionHash.insert(actorWorldID);
    return *this;
}

void BaseEffect::OnScreenShake(float seconds, float strength)
{
    if (!RuntimePreference::Preference().Vibration)
        return;
    if (BaseCamera* camera = CameraManager::Instance().GetCamera(eCameraType::MainCamera))
        camera->Shake(seconds, strength);
}

// ---- properties ------------------------------------------------------------------------------

engine::Vector2 BaseEffect::Position() const
{
    const engine::Vector3 position = transform().position();
    return {position.x, position.y};
}

bool BaseEffect::IsAccelMode()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.Data().AccelMode();
}
