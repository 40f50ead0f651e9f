/*
 * Holds an actor's state objects by kind and passes the fixed step to the current one. The
 * constructor adds Idle alone; GenerateFSMState adds the rest once the owner's kind is known, and
 * until then OnFixedUpdate does nothing. Changes go through State, which runs the exit and entry
 * handlers and refuses a state absent from the set.
 */
#include "battle/actors/ControllerComponent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleState.h"
#include "battle/actors/BattleState_Enemy.h"
#include "battle/actors/BattleState_Partner.h"
#include "battle/actors/ChargeAttackState.h"
#include "battle/actors/DeathState.h"
#include "battle/actors/DeathState_Partner.h"
#include "battle/actors/IdleState.h"
#include "battle/actors/MoveState.h"
#include "battle/actors/MoveState_Enemy.h"
#include "battle/actors/MoveState_Partner.h"
#include "battle/actors/TagState.h"
#include "battle/actors/WaitState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

ControllerComponent::ControllerComponent(Actor& owner) : BaseComponent(owner, eComponent::ControllerComponent)
{
    AddState<IdleState>(eFSMState::Idle);
    _current = GetFSMState(_currentState);
}

ControllerComponent::~ControllerComponent() = default;

void ControllerComponent::State(eFSMState state)
{
    if (state == _currentState)
        return;
    // Looked up before the old state is left, so a refused change leaves the actor as it was.
    const auto next = _fsmDictionary.find(state);
    if (next == _fsmDictionary.end())
    {
        engine::Log::Error("actor '{}' ({}) has no state {}; it stays in {}", _owner->gameObject().name(),
                           _owner->Index(), static_cast<int>(state), static_cast<int>(_currentState));
        return;
    }
    if (_current)
        _current->OnStateExit();
    // Both fields are set before the entry handler runs, so a handler that asks for another state
    // leaves this new one, not the old.
    _currentState = state;
    _current = next->second.get();
    _current->OnStateEnter();
}

BaseState* ControllerComponent::GetFSMState(eFSMState state) const
{
    const auto found = _fsmDictionary.find(state);
    return found == _fsmDictionary.end() ? nullptr : found->second.get();
}

bool ControllerComponent::ChangeableStateChecker(eCharacterType type, eFSMState state)
{
    switch (type)
    {
    case eCharacterType::None:
    case eCharacterType::Main:
    case eCharacterType::Enemy:
        return true;
    case eCharacterType::Partner:
        return state != eFSMState::Charge;
    }
    return false;
}

template <typename T>
void ControllerComponent::AddState(eFSMState state)
{
    // Storing under a kind already present destroys the old object, so a pointer to it must be
    // fetched again afterwards.
    _fsmDictionary[state] = std::make_unique<T>(*this);
}

void ControllerComponent::GenerateFSMState()
{
    const eCharacterType type = _owner->CharacterType();
    const bool isPartner = _owner->IsPartner;
    // An actor keeps its kind for its whole life, so the set is built once.
    if (type == _characterType && isPartner == _isPartner)
        return;
    _characterType = type;
    _isPartner = isPartner;
    _fsmDictionary.erase(eFSMState::Move);
    _fsmDictionary.erase(eFSMState::Battle);
    _fsmDictionary.erase(eFSMState::Death);

    // IsPartner is asked first: a Main character acting as a partner gets the partner set, without
    // Tag and Charge.
    if (isPartner && (type == eCharacterType::Main || type == eCharacterType::Partner))
    {
        AddState<MoveState_Partner>(eFSMState::Move);
        AddState<BattleState_Partner>(eFSMState::Battle);
        AddState<DeathState_Partner>(eFSMState::Death);
        AddState<WaitState>(eFSMState::Wait);
    }
    else if (type == eCharacterType::Main)
    {
        AddState<MoveState>(eFSMState::Move);
        AddState<BattleState>(eFSMState::Battle);
        AddState<DeathState>(eFSMState::Death);
        AddState<TagState>(eFSMState::Tag);
        AddState<WaitState>(eFSMState::Wait);
        AddState<ChargeAttackState>(eFSMState::Charge);
    }
    else if (type == eCharacterType::Enemy)
    {
        AddState<MoveState_Enemy>(eFSMState::Move);
        AddState<BattleState_Enemy>(eFSMState::Battle);
        AddState<DeathState>(eFSMState::Death);
    }
    else
    {
        // Reached also by kind Partner without IsPartner. Move, Battle and Death are gone by now,
        // so requests for them are refused.
        engine::Log::Error("actor '{}' ({}) was spawned as kind {}, which has no states",
                           _owner->gameObject().name(), _owner->Index(), static_cast<int>(type));
    }
    // The current state's object may have been replaced.
    _current = GetFSMState(_currentState);
}

void ControllerComponent::OnReset()
{
    // Covers states that are not current too, since their objects live on and can be entered again
    // later.
    for (auto& [state, object] : _fsmDictionary)
        object->Reset();
}

void ControllerComponent::OnFixedUpdate(float fixedDelta)
{
    if (_characterType == eCharacterType::None)
        return;
    if (_current)
        _current->OnStateStay(fixedDelta);
}
