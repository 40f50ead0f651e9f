#pragma once

#include "engine/Event.h"
#include "player/PlayerData.h"

// Rewarded ads watched and the VIP level they give: one level per 50 ads, up to 10, each adding to
// the hero's attack and HP.
class PlayerAdvertisement : public PlayerData
{
public:
    static constexpr int AdsPerVIPLevel = 50;
    static constexpr int MaxVIPLevel = 10;

    explicit PlayerAdvertisement(SnapshotDataProperty& owner);

    // ---- VIP level ----
    // The level last computed: 0 to 10.
    int VIPLevel() const { return _vipLevel; }
    // The level the watched ads give now.
    int GetVIPLevel() const;
    // The attack factor of the level: 1 + 0.1 per level.
    float GetAttackDamage() const;
    // The HP factor of the level: 1 + 0.01 per level.
    float GetHPRate() const;

    // ---- watched ads ----
    // Counts one watched ad (also one the ad pass skipped, and every blessing start).
    void WatchedAdvertisement();

    // The level changed; the combat power already follows it.
    engine::Event<> OnChangedVIPLevel;
    // One more ad was counted.
    engine::Event<> OnChangedVIPExp;

private:
    int _vipLevel = 0;
};
