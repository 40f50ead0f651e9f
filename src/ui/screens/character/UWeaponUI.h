#pragma once

#include "ui/screens/character/UEquipmentUI.h"

// The weapon screen: items of Type 1.
class UWeaponUI final : public UEquipmentUI
{
public:
    UWeaponUI() : UEquipmentUI({1, 8063, eAttentionType::Weapon, eAttentionType::WeaponAuto, 1}) {}
};
