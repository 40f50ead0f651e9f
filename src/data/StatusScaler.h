#pragma once

// The multipliers a stage or a dungeon level gives to every monster it spawns. Enemy stats use
// AttackDamage, HP and GoldAcquisition.
struct StatusScaler
{
    double AttackDamage = 0.0;
    float AttackSpeed = 0.0f;
    double HP = 0.0;
    float MoveSpeed = 0.0f;
    double GoldAcquisition = 0.0;
};
