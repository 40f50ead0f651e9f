#include "player/PlayerTrait.h"

PlayerTrait::PlayerTrait(SnapshotDataProperty& owner) : PlayerData(owner) {}
