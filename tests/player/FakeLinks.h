#pragma once

#include "player/NetworkLink.h"
#include "player/PaymentLink.h"
#include "player/PreferenceLink.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Recording stand-ins for the online layer and the local settings.
class FakeNetworkLink final : public NetworkLink
{
public:
    void ForceCommitData(std::function<void()> onCompleted) override
    {
        ++forceCommits;
        if (onCompleted)
            onCompleted();
    }
    void RequestPublicMessage() override { ++publicMessageRequests; }
    engine::Event<>& OnUpdatePlayerEvent() override { return onUpdatePlayer; }
    void CommitPlayerData(float waitTime) override { commits.push_back(waitTime); }
    eSceneState SceneState() const override { return sceneState; }

    engine::Event<> onUpdatePlayer;
    int forceCommits = 0;
    int publicMessageRequests = 0;
    // The wait of every scheduled upload, in call order.
    std::vector<float> commits;
    eSceneState sceneState = eSceneState::Game;
};

class FakePreferenceLink final : public PreferenceLink
{
public:
    void SetConsentedGDPR(bool consented) override { consentedGDPR = consented; }
    void SavePreference() override { ++saves; }

    bool consentedGDPR = false;
    int saves = 0;
};

// A payment provider that holds each request until the test settles it.
class FakePaymentLink final : public PaymentLink
{
public:
    void RequestPurchase(const std::string& productId, std::function<void(bool paid)> onCompleted) override
    {
        requests.emplace_back(productId, std::move(onCompleted));
    }
    // Settles the oldest open request.
    void Complete(bool paid)
    {
        auto request = std::move(requests.front());
        requests.erase(requests.begin());
        request.second(paid);
    }

    std::vector<std::pair<std::string, std::function<void(bool)>>> requests;
};
