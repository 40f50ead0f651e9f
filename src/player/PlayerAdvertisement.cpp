#include "player/PlayerAdvertisement.h"

PlayerAdvertisement::PlayerAdvertisement(SnapshotDataProperty& owner) : PlayerData(owner) {}
