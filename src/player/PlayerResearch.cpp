#include "player/PlayerResearch.h"

PlayerResearch::PlayerResearch(SnapshotDataProperty& owner) : PlayerData(owner) {}
