/*
 * Runs the reward within the call for a pass owner, otherwise hands it to the ad manager. Without
 * player data or an ad manager, the reward is dropped unrun.
 */
#include "ui/framework/RewardedAdGate.h"

#include "flow/AdMobManager.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/SnapshotDataProperty.h"

void RewardedAdGate::Grant(const std::string& placement, std::function<void()> reward)
{
    if (!Player::SnapshotDataProperty().HasData())
        return;
    if (Player::Data().IsAdvertisementPass())
    {
        Player::SnapshotDataProperty().Advertisement().WatchedAdvertisement();
        reward();
        return;
    }
    if (AdMobManager::HasInstance())
        AdMobManager::Instance().GenerateReward(std::move(reward), placement);
}
