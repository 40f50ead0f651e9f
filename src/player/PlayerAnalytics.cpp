#include "player/PlayerAnalytics.h"

PlayerAnalytics::PlayerAnalytics(SnapshotDataProperty& owner) : PlayerData(owner) {}
