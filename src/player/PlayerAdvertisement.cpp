/*
 * Turns the saved ad count into a level and the level into attack and HP factors. The level is
 * cached in _vipLevel, set at construction and refreshed by WatchedAdvertisement, so the factors
 * move only when an ad is counted there.
 */
#include "player/PlayerAdvertisement.h"

#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/StatRevision.h"

#include <algorithm>

PlayerAdvertisement::PlayerAdvertisement(SnapshotDataProperty& owner)
    : PlayerData(owner), _vipLevel(GetVIPLevel())
{
}

// ---- VIP level ------------------------------------------------------------------------------------

int PlayerAdvertisement::GetVIPLevel() const
{
    // Whole division, then the cap: 49 ads give 0, 50 give 1, and 500 or more give 10.
    return static_cast<int>(
        std::clamp<std::int64_t>(Data().AdvertisementCount() / AdsPerVIPLevel, 0, MaxVIPLevel));
}

float PlayerAdvertisement::GetAttackDamage() const
{
    return 1.0f + 0.1f * static_cast<float>(_vipLevel);
}

float PlayerAdvertisement::GetHPRate() const
{
    return 1.0f + 0.01f * static_cast<float>(_vipLevel);
}

// ---- watched ads ----------------------------------------------------------------------------------

void PlayerAdvertisement::WatchedAdvertisement()
{
    SnapshotData& data = Data();
    data.SetAdvertisementCount(data.AdvertisementCount() + 1);
    if (const int level = GetVIPLevel(); level != _vipLevel)
    {
        // Stored before the recompute and the event, since both factors are read from _vipLevel.
        _vipLevel = level;
        StatRevision::Changed();
        Player::UpdateCombatPower();
        OnChangedVIPLevel.Raise();
    }
    OnChangedVIPExp.Raise();
}
