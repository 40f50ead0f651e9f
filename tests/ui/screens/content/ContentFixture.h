#pragma once

#include "flow/AdMobManager.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerContext.h"
#include "player/SnapshotDataProperty.h"
#include "services/local/SimulatedAdProvider.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/results/ResultOverlayLink.h"

#include <chrono>
#include <memory>
#include <string>

namespace testing_support
{

// The game canvas on a fixed UTC day, with the simulated ad SDK when a test starts it: every ad
// shown pays at once, or, without fill, none is ready.
class ContentFixture : public GameUIFixture
{
protected:
    ContentFixture()
    {
        using namespace std::chrono;
        clock().SetUtcNow(sys_days{year{2026} / 12 / 30} + hours{10});
        // A new player whose results show on the overlay, as in the game.
        PlayerContext context;
        context.ResultView = &results;
        NewPlayer(context);
    }
    ~ContentFixture() override
    {
        if (AdMobManager::HasInstance())
            engine::GameObject::DestroyImmediate(&AdMobManager::Instance().gameObject());
    }
    // `inSave`: the watched ads are also counted in the save, as the game counts them.
    void StartAds(bool fill = true, bool inSave = false)
    {
        services::EngagementConfig::Ads settings;
        settings.sdkKey = std::string(86, 'k');
        settings.unitId = "0123456789abcdef";
        settings.loadSeconds = 0.0;
        settings.fill = fill;
        ads = std::make_unique<services::SimulatedAdProvider>(settings, nullptr);
        AdMobManager::Settings wiring;
        wiring.SdkKey = settings.sdkKey;
        wiring.UnitId = settings.unitId;
        wiring.CountWatched = [this, inSave]
        {
            ++watched;
            if (inSave)
                Player::SnapshotDataProperty().Advertisement().WatchedAdvertisement();
        };
        wiring.NoAdToast = [this] { ++noAdToasts; };
        AdMobManager::Instance().Start(*ads, std::move(wiring));
        Frames(3);
    }
    static SnapshotData& Save() { return Player::Data(); }
    // Moves the game's UTC clock on (and steps a frame).
    void Later(std::chrono::seconds by)
    {
        clock().SetUtcNow(clock().UtcNow() + by);
        Frames(1);
    }

    ResultOverlayLink results;
    std::unique_ptr<services::SimulatedAdProvider> ads;
    int watched = 0;
    int noAdToasts = 0;
};

} // namespace testing_support
