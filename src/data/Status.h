#pragma once

// The base stats of an actor as a monster row gives them. Enemies use AttackDamage, AttackSpeed,
// Range, HP, MoveSpeed and GoldAcquisition; the rest stay 0.
struct Status
{
    float AttackDamage = 0.0f;
    float AttackSpeed = 0.0f;
    float CriticalProbability = 0.0f;
    float CriticalDamage = 0.0f;
    float BossDamage = 0.0f;
    float SkillDamage = 0.0f;
    float MeleeAttackDamage = 0.0f;
    float MultishotProbability = 0.0f;
    float TripleshotProbability = 0.0f;
    float Range = 0.0f;
    float PartnerDamage = 0.0f;
    float PartnerAttackSpeed = 0.0f;
    float HP = 0.0f;
    float HPRecovery = 0.0f;
    float MoveSpeed = 0.0f;
    float Dodge = 0.0f;
    float EXP = 0.0f;
    float GoldAcquisition = 0.0f;
    float IdleCompensation = 0.0f;
};
