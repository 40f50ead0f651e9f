#include "player/PlayerCharacters.h"

PlayerCharacters::PlayerCharacters(SnapshotDataProperty& owner) : PlayerData(owner) {}
