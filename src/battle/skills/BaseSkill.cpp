/*
 * Runs a skill through its active time and then its cooldown, and collects the colliders its
 * strikes may hit. Use zeroes both timers and starts the routine on the owner; Update then picks
 * one cooldown rule per step and hands it to StepTimers, which frees the skill at the end. Timers
 * and routine run side by side, and neither waits for the other. The overlap queries share one
 * target queue, so the results of a query must be taken before the next query replaces them.
 */
#include "battle/skills/BaseSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleComponent.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "core/RuntimePreference.h"
#include "data/SkillData.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <span>

BaseSkill::BaseSkill(int64_t index, const Data::SkillData* data) : SkillObject(index, data)
{
    // Of relies on this flag for its unchecked cast, so only a BaseSkill may set it.
    _battleSkill = true;
    _targetQueue.reserve(TargetCapacity);
}

BaseSkill* BaseSkill::Of(SkillObject* object)
{
    return object && object->IsBattleSkill() ? static_cast<BaseSkill*>(object) : nullptr;
}

void BaseSkill::Reset(bool timeReset, Actor& owner)
{
    _elapsedDurationTime = DurationTime();
    // With a duration of 2 and a cooldown of 10, the first step lifts the active timer past 2, the
    // second lifts the cooldown past 10, and the third clears the active flag.
    if (timeReset)
        _elapsedCoolTime = CoolTime();
    else if (!BattleComponent::IsBeingTagged)
        _elapsedCoolTime = 0.0f;
    _owner = owner;
    _processState = eSkillState::Possible;
}

bool BaseSkill::IsPossibleUse()
{
    // Reads the active flag and not the state, because Reset sets Possible while the timers may
    // still have steps to run.
    return !_isActive;
}

void BaseSkill::Use()
{
    _elapsedDurationTime = 0.0f;
    _elapsedCoolTime = 0.0f;
    _processState = eSkillState::Using;
    _isActive = true;
    if (!Owner())
    {
        // The timers still run, so the skill frees itself as if it had been cast.
        engine::Log::Warning("skill {} ({}) used without an owner on the field", _index, ClassName());
        return;
    }
    StartRoutine(IEUsingSequence());
}

void BaseSkill::Update(float deltaTime)
{
    const ContentsBasedSkillConfig* config = GetContentsSkillConfig();
    if (!config)
        StepTimers(deltaTime, CoolTime(), &Player::GetCooltimeReduce);
    else if (config->RequiredCustomCooltime())
        OnUpdateWithCustomCooltime(deltaTime, config->CoolTime());
    else if (config->RequiredCoefficientForCooltime())
        OnUpdateContentsSkillTimeWithCoefficient(deltaTime);
    else
        OnUpdateContentsSkillTime(deltaTime);
}

int64_t BaseSkill::Level() const
{
    if (const ContentsBasedSkillConfig* config = GetContentsSkillConfig())
        return config->Level();
    // Only owned skills sit in slots; a level map without this skill reads as level 1.
    const auto& levels = Player::Record().SkillLevelDictionary();
    const auto found = levels.find(_indexkey);
    return found == levels.end() ? 1 : found->second;
}

float BaseSkill::GetCoefficient() const
{
    // A table value of 250 gives 2.5. Without a row the factor is 0, and so is any damage
    // multiplied by it.
    return _skillData ? _skillData->GetCoefficient(Level()) * 0.01f : 0.0f;
}

double BaseSkill::GetEffectOwn() const
{
    return _skillData ? _skillData->GetEffectOwn(Level()) : 0.0;
}

float BaseSkill::CurrentDurationRate() const
{
    const float duration = DurationTime();
    // At 3 s of a 4 s duration this gives 0.25. The last step may overshoot the end, so the rate
    // can dip slightly below 0.
    return duration > 0.0f ? 1.0f - _elapsedDurationTime / duration : 0.0f;
}

float BaseSkill::CurrentCooltimeRate() const
{
    const float cooltime = CoolTime();
    return cooltime > 0.0f ? 1.0f - _elapsedCoolTime / cooltime : 0.0f;
}

void BaseSkill::OnScreenShake(float seconds, float length)
{
    CameraManager::ShakeMainCamera(seconds, length);
}

void BaseSkill::OnUpdateContentsSkillTime(float deltaTime)
{
    StepTimers(deltaTime, CoolTime(), &Player::GetRelicSkillCooltimeReduction);
}

void BaseSkill::OnUpdateContentsSkillTimeWithCoefficient(float deltaTime)
{
    const ContentsBasedSkillConfig* config = GetContentsSkillConfig();
    // Only the end of the cooldown differs from the plain contents rule; the pace is the same.
    const float limit = config ? config->GetCoefficientForCooltime() : CoolTime();
    StepTimers(deltaTime, limit, &Player::GetRelicSkillCooltimeReduction);
}

void BaseSkill::OnUpdateWithCustomCooltime(float deltaTime, float coolTime)
{
    StepTimers(deltaTime, coolTime, &Player::GetCooltimeReduce);
}

void BaseSkill::StepTimers(float deltaTime, float activeTime, float coolLimit, CooldownFactor factor)
{
    if (!_isActive)
        return;
    // One call moves at most one timer, and time beyond the end of the active phase is not carried
    // into the cooldown. The end itself still counts as active, so even a duration of 0 takes a
    // step.
    if (_elapsedDurationTime <= activeTime)
    {
        _elapsedDurationTime += deltaTime;
        return;
    }
    // Tested before the timer is advanced, so a cooldown that passes its limit in one step frees
    // the skill on the next.
    if (_elapsedCoolTime > coolLimit)
    {
        _isActive = false;
        _processState = eSkillState::Possible;
        return;
    }
    _processState = eSkillState::Cooltime;
    // A factor of 1.5 turns a 0.02 s step into 0.03 s of cooldown.
    _elapsedCoolTime += factor() * deltaTime;
}

float BaseSkill::DurationTime() const
{
    return _skillData ? _skillData->DurationTime : 0.0f;
}

float BaseSkill::CoolTime() const
{
    return _skillData ? _skillData->CoolTime : 0.0f;
}

engine::Coroutine BaseSkill::StartRoutine(engine::Routine routine)
{
    if (Actor* owner = Owner())
        return owner->StartCoroutine(std::move(routine), std::string(ClassName()));
    return {};
}

void BaseSkill::OverlapRectangle(engine::Vector2 pivot, engine::Vector2 size, float angle, float minRange,
                                 int layerMask)
{
    const int count =
        engine::Physics2D::OverlapBoxNonAlloc(pivot, size, angle, std::span(_colliderArr), layerMask);
    FillTargets(count, pivot, minRange);
}

void BaseSkill::OverlapCicleArc(engine::Vector2 pivot, float radius, int layerMask)
{
    const int count =
        engine::Physics2D::OverlapCircleNonAlloc(pivot, radius, std::span(_colliderArr), layerMask);
    // A minimum range of 0 switches off the inner cut-out.
    FillTargets(count, pivot, 0.0f);
}

bool BaseSkill::IsContainsCircle(engine::Vector2 pivot, float radius, bool isCircleCollider,
                                 const engine::Collider2D& collider)
{
    const engine::Bounds bounds = collider.bounds();
    const float cx = bounds.center.x;
    const float cy = bounds.center.y;
    const float ex = bounds.extents.x;
    const float ey = bounds.extents.y;
    if (isCircleCollider)
    {
        const float dx = pivot.x - cx;
        const float dy = pivot.y - cy;
        // With a radius of 5 and a half width of 1, the centre must be less than 4 from the pivot.
        const float reach = radius - ex;
        // A collider wider than the circle never lies inside it, however close its centre.
        return reach >= 0.0f && dx * dx + dy * dy < reach * reach;
    }
    const float radiusSquared = radius * radius;
    for (const float sx : {-1.0f, 1.0f})
    {
        for (const float sy : {-1.0f, 1.0f})
        {
            const float dx = cx + sx * ex - pivot.x;
            const float dy = cy + sy * ey - pivot.y;
            // One corner outside settles it. A corner exactly on the circle still counts as
            // inside.
            if (dx * dx + dy * dy > radiusSquared)
                return false;
        }
    }
    return true;
}

bool BaseSkill::DequeueTarget(TargetProperty& target)
{
    if (_targetHead >= _targetQueue.size())
        return false;
    // Only the head moves; the entries stay in place until the next query clears them.
    target = _targetQueue[_targetHead++];
    return true;
}

void BaseSkill::FillTargets(int count, engine::Vector2 pivot, float minRange)
{
    _targetQueue.clear();
    _targetHead = 0;
    for (int i = 0; i < count; ++i)
    {
        engine::Collider2D* collider = _colliderArr[static_cast<std::size_t>(i)];
        if (!collider)
            continue;
        // Entries are per collider, so an actor with two colliders in range is queued twice.
        Actor* actor = collider->GetComponentInParent<Actor>();
        if (!actor)
            continue;
        // The inner circle is tested with the collider's half width, whatever its real shape.
        if (minRange != 0.0f && IsContainsCircle(pivot, minRange, true, *collider))
            continue;
        _targetQueue.push_back({collider, actor});
    }
}
