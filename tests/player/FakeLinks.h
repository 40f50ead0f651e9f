#pragma once

#include "player/CouponLink.h"
#include "player/NetworkLink.h"
#include "player/PaymentLink.h"
#include "player/PreferenceLink.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Recording stand-ins for the online layer and the local settings.
class FakeNetworkLink final : public NetworkLink
{
public:
    void ForceCommitData(std::function<void(bool)> onCompleted) override
    {
        ++forceCommits;
        if (onCompleted)
            onCompleted(forceCommitsSucceed);
    }
    void RequestPublicMessage() override { ++publicMessageRequests; }
    engine::Event<>& OnUpdatePlayerEvent() override { return onUpdatePlayer; }
    void CommitPlayerData(float waitTime) override { commits.push_back(waitTime); }
    eSceneState SceneState() const override { return sceneState; }

    engine::Event<> onUpdatePlayer;
    int forceCommits = 0;
    bool forceCommitsSucceed = true;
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

// A payment provider that holds each request until the test settles it, with a ledger of the
// paid transactions that were not acknowledged.
class FakePaymentLink final : public PaymentLink
{
public:
    void RequestPurchase(const std::string& productId,
                         std::function<void(bool, const std::string&)> onCompleted) override
    {
        requests.emplace_back(productId, std::move(onCompleted));
    }
    bool RecordGrant(const std::string& transactionId, std::int64_t mark,
                     std::optional<std::int64_t> previous) override
    {
        const auto found = marks.find(transactionId);
        if ((found == marks.end() ? std::nullopt : std::optional<std::int64_t>(found->second)) != previous)
            return false;
        marks[transactionId] = mark;
        return true;
    }
    void Acknowledge(const std::string& transactionId) override
    {
        for (const auto& [product, transaction] : open)
            if (transaction == transactionId)
                owned.push_back(product);
        std::erase_if(open, [&](const auto& p) { return p.second == transactionId; });
        acknowledged.push_back(transactionId);
    }
    void RestorePurchases(const Paid& onPaid) override
    {
        const auto copy = open;
        for (const auto& [product, transaction] : copy)
        {
            const auto mark = marks.find(transaction);
            onPaid(product, transaction,
                   mark == marks.end() ? std::nullopt : std::optional<std::int64_t>(mark->second));
        }
    }
    std::optional<std::vector<std::string>> OwnedProducts() override
    {
        if (!ledgerReadable)
            return std::nullopt;
        std::vector<std::string> products = owned;
        for (const auto& [product, transaction] : open)
            products.push_back(product);
        return products;
    }
    // Settles the oldest open request.
    void Complete(bool paid)
    {
        auto request = std::move(requests.front());
        requests.erase(requests.begin());
        const std::string transaction = "tx-" + std::to_string(++sequence);
        if (paid)
            open.emplace_back(request.first, transaction);
        request.second(paid, transaction);
    }

    std::vector<std::pair<std::string, std::function<void(bool, const std::string&)>>> requests;
    // (product, transaction) paid and not yet acknowledged.
    std::vector<std::pair<std::string, std::string>> open;
    std::vector<std::string> acknowledged;
    // Products paid and acknowledged in an earlier run; the ledger may be unreadable.
    std::vector<std::string> owned;
    bool ledgerReadable = true;
    // The grant mark noted for each transaction.
    std::map<std::string, std::int64_t> marks;
    int sequence = 0;
};

// The coupon service's record of one account: a claim is pending until settled, then taken from
// then on; unreachable, nothing can be claimed.
class FakeCouponLink final : public CouponLink
{
public:
    Claim ClaimCoupon(std::int64_t coupon) override
    {
        if (!reachable)
            return Claim::Unavailable;
        if (claimed.contains(coupon) && !pending.contains(coupon))
            return Claim::Taken;
        claimed.insert(coupon);
        pending.insert(coupon);
        return Claim::Claimed;
    }
    std::optional<std::vector<std::int64_t>> PendingCoupons() override
    {
        if (!reachable)
            return std::nullopt;
        return std::vector<std::int64_t>(pending.begin(), pending.end());
    }
    void SettleCoupon(std::int64_t coupon) override { pending.erase(coupon); }
    std::set<std::int64_t> claimed;
    std::set<std::int64_t> pending;
    bool reachable = true;
};
