#pragma once

#include "player/PlayerData.h"

#include <cstdint>
#include <vector>

// Attendance rewards. The attendance screen decides which day may be taken; this grants it.
class PlayerAttendance : public PlayerData
{
public:
    explicit PlayerAttendance(SnapshotDataProperty& owner);

    // Grants `count` of the goods (element 0 the amount) and, when asked, shows the attendance panel.
    void GetReawrdAssetByButtonPressed(eAssetType type, bool enableResultUI,
                                       const std::vector<std::int64_t>& count);
    // Grants a character and, when asked, shows it.
    void GetRewardCharacterByButtonPressed(std::int64_t characterIndex, bool enableResultUI);
};
