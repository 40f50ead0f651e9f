#include "player/PlayerAdvertisement.h"

#include "player/SnapshotData.h"

#include <algorithm>

PlayerAdvertisement::PlayerAdvertisement(SnapshotDataProperty& owner)
    : PlayerData(owner), _vipLevel(GetVIPLevel())
{
}

int PlayerAdvertisement::GetVIPLevel() const
{
    return static_cast<int>(std::clamp<std::int64_t>(Data().AdvertisementCount() / 50, 0, 10));
}
