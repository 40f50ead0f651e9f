#include "player/PlayerBless.h"

PlayerBless::PlayerBless(SnapshotDataProperty& owner) : PlayerData(owner) {}
