#include "player/PlayerAttendance.h"

PlayerAttendance::PlayerAttendance(SnapshotDataProperty& owner) : PlayerData(owner) {}
