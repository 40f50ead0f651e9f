#include "player/PlayerPlunder.h"

PlayerPlunder::PlayerPlunder(SnapshotDataProperty& owner) : PlayerData(owner) {}
