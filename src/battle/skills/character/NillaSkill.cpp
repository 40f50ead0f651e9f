/*
 * Plays one effect on the caster's body and one in front of the camera, waits, then strikes all
 * living enemies in timed waves. Each wave searches the field again, so enemies that arrive later
 * are hit and those that died are left out. The set of world ids is emptied at the start of a use
 * and limits the slow to once per enemy.
 */
#include "battle/skills/character/NillaSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/Buff.h"
#include "battle/actors/BuffComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/MainCamera.h"
#include "engine/Transform.h"
#include "player/Player.h"

namespace
{
// Back under the effect manager once it is over, so the pooled effect is not carried along.
void ReturnToManagerWhenDone(BaseEffect& effect)
{
    // The handler keeps a reference and not a raw pointer, and checks for the manager, since
    // either may be gone when the event fires.
    effect.DisableEvent += [shown = engine::Ref<BaseEffect>(&effect)]
    {
        if (BaseEffect* live = shown.Get(); live && EffectManager::HasInstance())
            live->transform().SetParent(&EffectManager::Instance().transform());
    };
}
} // namespace

NillaSkill::NillaSkill(const JsonMemberReader& document)
    : _actorSearchingTool(std::make_shared<ActorSearchingTool>()),
      _hitActors(std::make_shared<std::set<std::uint32_t>>())
{
    ReadBaseMembers(document);
    Parameter.Read(document);
    // The search conditions are set once here; clones copy the pointer and use the same tool.
    _actorSearchingTool->AddConditionCharacterType(eCharacterType::Enemy)
        .AddConditionFSMState(AllFSMStates & ~eFSMState::Death);
}

engine::Routine NillaSkill::IEUsingSequence()
{
    _hitActors->clear();
    const Actor* owner = Owner();
    if (!owner)
        co_return;
    if (AttachmentElement* body = owner->Attachment().GetAttachmentElement(eAttachmentTarget::Body))
        if (BaseEffect* used = EffectManager::Instance().SpawnEffect(Parameter._usedEffectKey,
                                                                     body->transform().position(), 5.0f))
        {
            used->transform().SetParent(&body->transform());
            ReturnToManagerWhenDone(*used);
        }
    // Parented to the camera, the effect stays in view while the camera moves; it starts at the
    // view's centre with z 0.
    if (CameraManager::HasInstance())
        if (auto* camera = CameraManager::Instance().GetCamera<MainCamera>(eCameraType::MainCamera))
        {
            const engine::Vector3 view = camera->transform().position();
            if (BaseEffect* falling = EffectManager::Instance().SpawnEffect(Parameter._fallingEffectKey,
                                                                            {view.x, view.y, 0.0f}, 4.0f))
            {
                falling->transform().SetParent(&camera->transform());
                ReturnToManagerWhenDone(*falling);
            }
        }
    engine::Routine wait = WaitInterval(Parameter._waitTime);
    co_await std::move(wait);

    // One critical roll covers the whole use, so its waves are either all critical or all normal.
    // The partners' damage is summed again for each wave and follows changes on the field.
    bool critical = false;
    const double factor = Player::ComputeCritical(critical) * Player::GetSkillDamage();
    for (int32_t wave = 0; wave < Parameter._damageCount; ++wave)
    {
        const double damage = PartnersTotalDamage() * factor * Parameter._damageCoefficient;
        ActorManager::Instance().FindActorQueue(*_actorSearchingTool, _struck);
        for (Actor* enemy : _struck)
        {
            PushHit(*enemy, damage, critical);
            // insert reports true only for an id not yet in the set. An enemy present for five
            // waves takes five hits but gets one slow.
            if (_hitActors->insert(enemy->WorldID()).second)
            {
                auto slow = std::make_unique<Buff>(*enemy, Parameter._buffDurationTime);
                // The buff takes an amount, not a rate: a move speed of 2.0 and a decrease of 0.3
                // give -0.6.
                slow->SetMoveSpeedBuff(-(enemy->StatComponent().MoveSpeed() * Parameter._decreaseMoveSpeed));
                enemy->BuffComponent().RegistBuff(std::move(slow));
            }
        }
        engine::Routine pause = WaitInterval(Parameter._intervalTime);
        co_await std::move(pause);
    }
}
