#pragma once

#include "player/PlayerData.h"

// Attendance rewards.
class PlayerAttendance : public PlayerData
{
public:
    explicit PlayerAttendance(SnapshotDataProperty& owner);
};
