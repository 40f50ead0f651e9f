/*
 * Deals one hit sized by the target's current HP, with no use of attack damage or partners. The
 * start check and the routine each read the controller's target anew, so a target lost in between
 * ends the use without a hit.
 */
#include "battle/skills/character/DellaSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/TimeManager.h"
#include "data/loader/DataManager.h"
#include "data/MonsterTable.h"
#include "engine/Transform.h"

DellaSkill::DellaSkill(const JsonMemberReader& document)
{
    ReadBaseMembers(document);
    Parameter.Read(document);
}

bool DellaSkill::IsPossibleUse() const
{
    if (!BaseCharacterSkill::IsPossibleUse())
        return false;
    const Actor* owner = Owner();
    const Actor* target = owner ? owner->Controller().Target.Get() : nullptr;
    if (!target)
        return false;
    // A boss's copy skips the table lookup, which only keeps the hero off bosses. A target without
    // a monster row passes as an ordinary foe.
    if (IsEnemyCaster())
        return true;
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    const Data::MonsterData* row = monsters ? monsters->Item(target->Index()) : nullptr;
    return !(row && row->IsBoss);
}

engine::Routine DellaSkill::IEUsingSequence()
{
    const Actor* owner = Owner();
    const Actor* target = owner ? owner->Controller().Target.Get() : nullptr;
    if (!target)
        co_return;
    const bool mirrored = IsEnemyCaster();
    if (BaseEffect* effect =
            EffectManager::Instance().SpawnEffect(Parameter._effectKey, target->transform().position(), 3.0f))
        effect->transform().SetLocalScale(mirrored ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                                   : engine::Vector3::one());
    // On a foe with 200 HP left the hero pushes 300 and a boss's copy 100, both flagged critical.
    PushHit(*target, target->CurrentHP() * (mirrored ? 0.5 : 1.5), true);
}
