#include "player/PlayerTreasure.h"

PlayerTreasure::PlayerTreasure(SnapshotDataProperty& owner) : PlayerData(owner) {}
