/*
 * Walks an enemy left and hands it over to Battle once its target is within reach. Each frame
 * first brings the search range up to date, then either checks the target held by the controller
 * or searches for one; dropping or finding a target ends the frame without a step. The search
 * range comes from the player's values, while the distance at which the enemy stops to fight is
 * its own Range stat.
 */
#include "battle/actors/MoveState_Enemy.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "engine/Transform.h"
#include "player/Player.h"

#include <algorithm>
#include <array>
#include <cmath>

MoveState_Enemy::MoveState_Enemy(ControllerComponent& controller) : BaseState(controller)
{
    controller.SearchingTool()
        .AddConditionCharacterType(eCharacterType::Main)
        .AddConditionFSMState(AllFSMStates & ~(eFSMState::Death | eFSMState::Tag));
}

bool MoveState_Enemy::IsHeroLikeEnemy(std::int64_t monsterIndex)
{
    // Listed one by one because the numbers have gaps: 50003, for one, is absent and searches with
    // the ordinary enemy range.
    static constexpr std::array<std::int64_t, 9> heroLike{50001, 50002, 50004, 50005, 50011,
                                                          50012, 50014, 50015, 50016};
    return std::find(heroLike.begin(), heroLike.end(), monsterIndex) != heroLike.end();
}

void MoveState_Enemy::OnStateEnter() {}

void MoveState_Enemy::OnStateStay(float delta)
{
    const float range = IsHeroLikeEnemy(_owner->Index()) ? Player::GetCharacterEnemyAttackRange()
                                                         : Player::GetEnemyAttackRange();
    // A changed range alone rewrites the filter, squared: 4 becomes 16.
    if (range != _currentRange)
    {
        _currentRange = range;
        _controller->SearchingTool().AddConditionDistance(*_owner, range * range);
    }

    if (const Actor* target = _controller->Target.Get())
    {
        // Death is the one state that drops a held target here; the Tag state is filtered in the
        // search alone. The special target goes with it, and the next search waits for the
        // following frame.
        if (target->FSMState() == eFSMState::Death)
        {
            _controller->Target.Reset();
            _controller->SpecialTarget.Reset();
            return;
        }
        const float dx = std::fabs(_owner->transform().position().x - target->transform().position().x);
        if (dx <= _owner->StatComponent().Range())
        {
            _controller->State(eFSMState::Battle);
            return;
        }
    }
    else if (Actor* found = ActorManager::Instance().FindActor(_controller->SearchingTool()))
    {
        _controller->Target = found;
        return;
    }
    _owner->transform().Translate({-_owner->StatComponent().MoveSpeed() * delta, 0.0f, 0.0f});
}

void MoveState_Enemy::OnStateExit() {}
