#include "player/PlayerRelic.h"

PlayerRelic::PlayerRelic(SnapshotDataProperty& owner) : PlayerData(owner) {}
