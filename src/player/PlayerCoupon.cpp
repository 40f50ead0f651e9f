#include "player/PlayerCoupon.h"

PlayerCoupon::PlayerCoupon(SnapshotDataProperty& owner) : PlayerData(owner) {}
