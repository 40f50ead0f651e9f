#include "player/PlayerParnter.h"

PlayerParnter::PlayerParnter(SnapshotDataProperty& owner) : PlayerData(owner) {}
