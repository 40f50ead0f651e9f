#include "player/PlayerEquipment.h"

PlayerEquipment::PlayerEquipment(SnapshotDataProperty& owner) : PlayerData(owner) {}
