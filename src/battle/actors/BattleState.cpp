#include "battle/actors/BattleState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/BattleSaveView.h"
#include "battle/actors/Character.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StageLink.h"
#include "battle/actors/StatComponent.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/DataManager.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "engine/Transform.h"
#include "player/SnapshotData.h"

#include <cmath>

BattleState::BattleState(ControllerComponent& controller)
    : BaseState(controller), _isAttackingHash(engine::Animator::StringToHash("IsAttacking"))
{
    if (const RelicTable* relics = DataManager::Find<RelicTable>())
    {
        _overlapRelic = relics->Item(RelicIndexesContainer::OverlapDamageRelic);
        if (_overlapRelic)
            _overlapRelicType = static_cast<int>(_overlapRelic->Type);
    }
    _battleComponent = _owner->GetComponent<BattleComponent>(eComponent::BattleComponent);
    _chargeComponent = _owner->GetComponent<ChargeComponent>(eComponent::ChargeComponent);
}

void BattleState::OnStateEnter() {}

void BattleState::OnStateStay(float /*delta*/)
{
    // The overlap timer counts the frame's game step on each fixed step.
    _elapsedTime += TimeManager::DeltaTime();
    if (_elapsedTime >= OverlapEffectCooltime)
    {
        _elapsedTime = 0.0f;
        if (IsEquippedOverlapRelic())
            OverlapRelicEffectUse();
    }

    const Actor* target = _controller->Target.Get();
    if (!target)
    {
        Retarget();
        return;
    }
    if (target->FSMState() == eFSMState::Death || !target->IsPossibleAttack())
    {
        _controller->Target.Reset();
        _controller->SpecialTarget.Reset();
        return;
    }
    if (std::fabs(_owner->transform().position().x - target->transform().position().x) >
        _owner->StatComponent().Range())
    {
        Retarget();
        return;
    }

    if (auto* hero = dynamic_cast<Character*>(_owner))
        hero->UseCharacterSkill();
    if (_battleComponent)
        _battleComponent->UseSkill();

    if (_owner->DefaultAttackElapsedTime > 1.0f)
    {
        DefaultAttack();
        if (_owner->CharacterType() == eCharacterType::Main && _chargeComponent)
            _chargeComponent->ChargeAction.Raise(ChargePerAttack);
    }
}

void BattleState::Retarget()
{
    ActorManager& manager = ActorManager::Instance();
    Actor* target = manager.FindActor(_controller->SearchingTool());
    Actor* special = manager.FindActor(_controller->SpecialSearchingTool());
    if (target && special)
    {
        _controller->Target = target;
        _controller->SpecialTarget = special;
        return;
    }
    const StageLink* stage = ActorManager::Links().Stage;
    if (stage && stage->IsActorRemained() && _searchTargetCount < MAX_SEARCH_COUNT)
    {
        ++_searchTargetCount;
        return;
    }
    _controller->State(eFSMState::Move);
}

void BattleState::OnStateExit()
{
    if (engine::Animator* animator = _owner->GetAnimator())
        animator->SetBool(_isAttackingHash, false);
    _controller->Target.Reset();
    _controller->SpecialTarget.Reset();
    _searchTargetCount = 0;
}

void BattleState::Reset()
{
    OnMeleeAttackEvent.Clear();
}

void BattleState::DefaultAttack()
{
    OnMeleeAttackEvent.Raise();
    _owner->DefaultAttackElapsedTime = 0.0f;
    if (engine::Animator* animator = _owner->GetAnimator())
    {
        if (!animator->GetBool(_isAttackingHash))
            animator->SetBool(_isAttackingHash, true);
        animator->SetTrigger(_attackTriggers[static_cast<std::size_t>(
            _random.Range(0, static_cast<int>(_attackTriggers.size())))]);
    }
}

bool BattleState::IsEquippedOverlapRelic() const
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    return relics && _overlapRelic &&
           relics->GetEquippedIndexByType(_overlapRelicType) == RelicIndexesContainer::OverlapDamageRelic;
}

void BattleState::OverlapRelicEffectUse()
{
    const SnapshotData* save = BattleSaveView::Data();
    if (!save || !_overlapRelic)
        return;
    const auto level = save->RelicLevelDictionary().find(
        ClientConst::LongToString(RelicIndexesContainer::OverlapDamageRelic));
    if (level == save->RelicLevelDictionary().end())
        return;
    const double share = _overlapRelic->GetCoefficient(level->second) * 0.01;
    const float heroX = _owner->transform().position().x;
    const float range = _owner->StatComponent().Range();
    ActorManager& manager = ActorManager::Instance();
    std::vector<AttackHandler> hits;
    manager.GetSpawnedActors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& ref)
        {
            Actor* enemy = ref.Get();
            if (enemy && enemy->CharacterType() == eCharacterType::Enemy &&
                enemy->FSMState() != eFSMState::Death &&
                std::fabs(enemy->transform().position().x - heroX) <= range)
                hits.push_back(
                    {_owner->WorldID(), enemy->WorldID(), enemy->StatComponent().HP() * share, false});
            return true;
        });
    for (const AttackHandler& hit : hits)
        manager.PushAttackHandler(hit);
}
