#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/ActorRef.h"
#include "battle/actors/ActorSearchingTool.h"
#include "battle/actors/BaseComponent.h"
#include "battle/actors/BaseState.h"

#include <cstdint>
#include <map>
#include <memory>

// An actor's state machine: its states by kind, the current one, its targets and the two search
// filters its states use. The states' work runs on the fixed step.
class ControllerComponent final : public BaseComponent
{
public:
    // Starts in Idle with only the Idle state and filters without conditions.
    explicit ControllerComponent(Actor& owner);
    ~ControllerComponent() override;

    eFSMState State() const { return _currentState; }
    // Leaves the current state and enters `state`; the current state again does nothing. A state
    // the actor does not have is refused with an error.
    void State(eFSMState state);
    // A state object of the actor, or null.
    BaseState* GetFSMState(eFSMState state) const;
    template <typename T>
    T* GetFSMState(eFSMState state) const
    {
        return dynamic_cast<T*>(GetFSMState(state));
    }
    bool HasFSMState(eFSMState state) const { return _fsmDictionary.contains(state); }

    // Whether an actor of `type` may take `state` from the hero: partners never charge.
    static bool ChangeableStateChecker(eCharacterType type, eFSMState state);
    // Builds the states of the owner's kind (hero, partner or enemy) once.
    void GenerateFSMState();

    void OnReset() override;
    void OnDispose() override {}
    void OnUpdate(float /*delta*/) override {}
    bool StepsOnFrame() const override { return false; }
    void OnFixedUpdate(float fixedDelta) override;

    ActorSearchingTool& SearchingTool() { return _searchingTool; }
    ActorSearchingTool& SpecialSearchingTool() { return _specialSearchingTool; }

    ActorRef Target;
    // The hero's target for special-range uses (skills read it).
    ActorRef SpecialTarget;
    // The partner's slot, which chooses its place beside the hero.
    std::int32_t PartnerNumber = 0;

private:
    template <typename T>
    void AddState(eFSMState state);

    std::map<eFSMState, std::unique_ptr<BaseState>> _fsmDictionary;
    eFSMState _currentState = eFSMState::Idle;
    // The object of the current state in the dictionary, or null when the actor lacks it.
    BaseState* _current = nullptr;
    ActorSearchingTool _searchingTool;
    ActorSearchingTool _specialSearchingTool;
    eCharacterType _characterType = eCharacterType::None;
    bool _isPartner = false;
};
