#pragma once

#include <cstdint>

// The kinds and flags the actors, their states, components and searches share.

// Who an actor fights for. Partners are Partner; the hero on the field is Main.
enum class eCharacterType : std::int32_t
{
    None = 0,
    Main = 1,
    Partner = 2,
    Enemy = 3,
};

// Actor states as flag bits, so that a search can ask for several at once.
enum class eFSMState : std::int32_t
{
    Idle = 1,
    Move = 2,
    Battle = 4,
    Death = 8,
    Tag = 16,
    Wait = 32,
    Charge = 64,
};

constexpr eFSMState operator|(eFSMState a, eFSMState b)
{
    return static_cast<eFSMState>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr eFSMState operator&(eFSMState a, eFSMState b)
{
    return static_cast<eFSMState>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr eFSMState operator~(eFSMState a)
{
    return static_cast<eFSMState>(~static_cast<std::int32_t>(a));
}
// Every state bit.
constexpr eFSMState AllFSMStates = eFSMState::Idle | eFSMState::Move | eFSMState::Battle | eFSMState::Death |
                                   eFSMState::Tag | eFSMState::Wait | eFSMState::Charge;

// The kinds of an actor's components, in no particular order (the actor keeps its own).
enum class eComponent : std::int32_t
{
    ControllerComponent = 0,
    BattleComponent = 1,
    StatComponent = 2,
    SkinComponent = 3,
    BuffComponent = 4,
    ChargeComponent = 5,
};

// The counted flags of an actor.
enum class eMultipleBoolCheckerType : std::int32_t
{
    Invinicibility = 0,
    Stun = 1,
};

// Named anchor points of an actor for widgets, effects and missiles.
enum class eAttachmentTarget : std::int32_t
{
    OverHead = 0,
    Head = 1,
    Body = 2,
    Pivot = 3,
    UnderPivot = 4,
    Muzzle = 5,
    Shadow = 6,
    SpeachBubble = 7,
    DamageTextPivot = 8,
};

// What a buff does to its owner.
enum class eBuffEffect : std::int32_t
{
    None = 0,
    Damage = 1,
    AttackSpeed = 2,
    AttackDamageRate = 3,
    MeleeAttackDamage = 4,
    MoveSpeed = 5,
};

// The conditions of an actor search.
enum class eActorFinderAttribute : std::int32_t
{
    None = 0,
    CharacterType = 1,
    Distance = 2,
    FSMState = 4,
    CullingWorldID = 8,
};

constexpr eActorFinderAttribute operator|(eActorFinderAttribute a, eActorFinderAttribute b)
{
    return static_cast<eActorFinderAttribute>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr eActorFinderAttribute operator&(eActorFinderAttribute a, eActorFinderAttribute b)
{
    return static_cast<eActorFinderAttribute>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr eActorFinderAttribute operator~(eActorFinderAttribute a)
{
    return static_cast<eActorFinderAttribute>(~static_cast<std::int32_t>(a));
}
