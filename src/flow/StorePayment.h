#pragma once

#include "player/PaymentLink.h"
#include "services/PaymentProvider.h"

#include <functional>
#include <string>

// The store's payment link over the payment provider, for the player whose save is playing (`uid`
// gives none while nobody may pay).
class StorePayment final : public PaymentLink
{
public:
    using Uid = std::function<std::string()>;

    // For the player whose save the network manager holds.
    explicit StorePayment(services::PaymentProvider& provider);
    StorePayment(services::PaymentProvider& provider, Uid uid) : _provider(provider), _uid(std::move(uid)) {}

    void
    RequestPurchase(const std::string& productId,
                    std::function<void(bool paid, const std::string& transactionId)> onCompleted) override;
    bool RecordGrant(const std::string& transactionId, std::int64_t mark,
                     std::optional<std::int64_t> previous) override;
    void Acknowledge(const std::string& transactionId) override;
    void RestorePurchases(const Paid& onPaid) override;
    std::optional<std::vector<std::string>> OwnedProducts() override;

private:
    services::PaymentProvider& _provider;
    Uid _uid;
};
