#include "player/PlayerEncyclopedia.h"

PlayerEncyclopedia::PlayerEncyclopedia(SnapshotDataProperty& owner) : PlayerData(owner) {}
