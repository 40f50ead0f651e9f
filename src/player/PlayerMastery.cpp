#include "player/PlayerMastery.h"

PlayerMastery::PlayerMastery(SnapshotDataProperty& owner) : PlayerData(owner) {}
