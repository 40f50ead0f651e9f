/*
 * Holds the steps that skills share: rolling damage, finding enemies, handing over hits, placing
 * effects on the camera and waiting between strikes. A strike multiplies the owner's attack damage
 * by the rolled factor and the level's coefficient, then sends each target through PushHit to
 * ActorManager. Targets come from an actor search in StrikeAll, or from an earlier overlap query
 * in HitQueuedEnemies. Where an owner, row, camera or saved level is absent, the helpers fall back
 * to a neutral value such as 0, 1 or null.
 */
#include "battle/skills/CommonSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "core/CoroutineUtility.h"
#include "core/TimeManager.h"
#include "data/RelicData.h"
#include "data/RelicTable.h"
#include "data/SkillData.h"
#include "data/TreasureData.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

namespace
{

// The saved level of a row, 1 when the save has none.
int64_t SavedLevel(const engine::OrderedMap<std::string, std::int64_t>& levels, const std::string& key)
{
    const auto found = levels.find(key);
    return found == levels.end() ? 1 : found->second;
}

} // namespace

double CommonSkill::RollCritical(bool& isCritical)
{
    // A critical factor of 2 and a skill damage of 1.5 give 3. Each call rolls anew, so a skill
    // whose strikes share one result calls this once and keeps both values.
    return Player::ComputeCritical(isCritical) * Player::GetSkillDamage();
}

double CommonSkill::OwnerAttackDamage() const
{
    const Actor* owner = Owner();
    return owner ? owner->StatComponent().AttackDamage() : 0.0;
}

void CommonSkill::PushHit(const Actor& target, double damage, bool isCritical) const
{
    const Actor* owner = Owner();
    // The hit is still handed over when the owner has left play, with 0 as the attacker's id.
    ActorManager::Instance().PushAttackHandler(
        {owner ? owner->WorldID() : 0u, target.WorldID(), damage, isCritical, true});
}

void CommonSkill::StrikeAll(const ActorSearchingTool& tool, double factor, bool isCritical)
{
    // Worked out once for all targets: an attack of 100, a factor of 2 and a coefficient of 1.5
    // send 300 to each.
    const double damage = OwnerAttackDamage() * factor * GetCoefficient();
    ActorManager::Instance().FindActorQueue(tool, _foundActors);
    for (Actor* actor : _foundActors)
        PushHit(*actor, damage, isCritical);
}

void CommonSkill::HitQueuedEnemies(double damage, bool isCritical)
{
    TargetProperty target;
    while (DequeueTarget(target))
    {
        // The overlap query filters by layer only, so other character types are sorted out here.
        // They leave the queue all the same.
        if (target.Actor->CharacterType() == eCharacterType::Enemy)
            PushHit(*target.Actor, damage, isCritical);
    }
}

ActorSearchingTool CommonSkill::EnemySearch()
{
    ActorSearchingTool tool;
    // Death is not among the accepted states, so enemies already dead are not found.
    tool.AddConditionCharacterType(eCharacterType::Enemy)
        .AddConditionFSMState(eFSMState::Idle | eFSMState::Move | eFSMState::Battle | eFSMState::Tag |
                              eFSMState::Wait | eFSMState::Charge);
    return tool;
}

int CommonSkill::ActorMask()
{
    return engine::LayerMask::GetMask("Actor");
}

engine::Vector3 CommonSkill::AnchorPosition(const Actor& actor, eAttachmentTarget target)
{
    // Attachments are read only once the actor is initialized. Before that, or when it has no such
    // anchor, its own position serves.
    if (actor.IsInitialized())
    {
        if (const AttachmentElement* anchor = actor.Attachment().GetAttachmentElement(target))
            return anchor->transform().position();
    }
    return actor.transform().position();
}

Actor* CommonSkill::OwnerTarget() const
{
    const Actor* owner = Owner();
    // The controller is asked only on an initialized owner. The result is a plain pointer, so
    // fetch it again after a wait.
    return owner && owner->IsInitialized() ? owner->Controller().Target.Get() : nullptr;
}

bool CommonSkill::IsDead(const Actor& actor)
{
    return actor.FSMState() == eFSMState::Death;
}

int CommonSkill::EffectKey() const
{
    const Data::SkillData* data = GetData();
    // A skill without a row yields key 0.
    return data ? data->EffectKey : 0;
}

BaseEffect* CommonSkill::SpawnOnCamera(int index, float life, float particleDuration, bool keepCameraZ)
{
    BaseCamera* camera = CameraManager::Instance().GetCamera(eCameraType::MainCamera);
    engine::Vector3 position = camera ? camera->transform().position() : engine::Vector3{};
    if (!keepCameraZ)
        position.z = 0.0f;
    BaseEffect* effect = EffectManager::Instance().SpawnEffect(index, position, life);
    if (!effect)
        return nullptr;
    // A negative duration leaves the particle timing of the effect as it is.
    if (particleDuration >= 0.0f)
    {
        // The particles take a new duration only while they are stopped.
        effect->gameObject().SetActive(false);
        effect->SetParticleDurationTime(particleDuration);
        effect->gameObject().SetActive(true);
    }
    // Without a camera the effect was spawned around the origin; it stays there and needs no
    // return hook.
    if (camera)
    {
        effect->transform().SetParent(&camera->transform());
        // Back under the effect manager when it ends, so the camera never keeps a finished effect.
        effect->DisableEvent.Add(engine::Delegate<void()>::Bind<&BaseEffect::ReturnToManager>(*effect));
    }
    return effect;
}

engine::Vector3 CommonSkill::CameraPosition()
{
    BaseCamera* camera = CameraManager::Instance().GetCamera(eCameraType::MainCamera);
    return camera ? camera->transform().position() : engine::Vector3{};
}

// An empty result means not equipped or not in the table, which a caller can tell apart from an
// equipped relic whose bonus is 0.
std::optional<float> CommonSkill::RelicBonus(int64_t relicIndex)
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    if (!relics || !relics->IsEquippedRelic(relicIndex))
        return std::nullopt;
    const Data::RelicData* relic = relics->Item(relicIndex);
    if (!relic)
        return std::nullopt;
    // Passed on as the row gives it, without the 0.01 that BaseSkill::GetCoefficient applies.
    return relic->GetCoefficient(SavedLevel(Player::Data().RelicLevelDictionary(), relic->IndexToString));
}

std::optional<float> CommonSkill::TreasureBonus(int64_t treasureIndex)
{
    const TreasureTable* treasures = DataManager::Find<TreasureTable>();
    if (!treasures || !treasures->IsEquippedCertainTreasure(treasureIndex))
        return std::nullopt;
    const Data::TreasureData* treasure = treasures->Item(treasureIndex);
    if (!treasure)
        return std::nullopt;
    // Levels come from the treasure dictionary, not the relic one; a treasure absent from it
    // counts as level 1.
    return treasure->GetCoefficient(
        SavedLevel(Player::Data().TreasureLevelDictionary(), treasure->IndexToString));
}

float CommonSkill::GameDelta()
{
    return TimeManager::DeltaTime();
}

int CommonSkill::StrikeCount() const
{
    const Data::SkillData* data = GetData();
    return data ? data->GetIntCoefficient(Level()) : 0;
}

float CommonSkill::StrikeInterval() const
{
    // The data check keeps N at 1 or more for every skill that counts.
    const int count = StrikeCount();
    // A duration of 3 s with 6 strikes gives 0.5 s. A count of 0 would divide by zero, so the
    // whole duration is used.
    return count > 0 ? DurationTime() / static_cast<float>(count) : DurationTime();
}

engine::Routine CommonSkill::WaitStrikeInterval() const
{
    float elapsed = 0.0f;
    // The interval is read again each frame, so a level gained during the wait counts at once.
    // Each wait starts from 0 and drops any overshoot, and an interval of 0 returns without
    // waiting a frame.
    while (elapsed < StrikeInterval())
    {
        co_await engine::WaitForNextFrame{};
        elapsed += GameDelta();
    }
}

engine::Routine CommonSkill::Wait(float seconds)
{
    return CoroutineUtility::Wait(seconds, true);
}
