#pragma once

#include "ui/screens/character/UEquipmentUI.h"

// The armor screen: items of Type 2.
class UArmorUI final : public UEquipmentUI
{
public:
    UArmorUI() : UEquipmentUI({2, 8064, eAttentionType::Armor, eAttentionType::ArmorAuto, 2}) {}
};
