#pragma once

#include "services/PaymentProvider.h"
#include "services/local/ServiceConfig.h"
#include "services/local/SqliteDatabase.h"

namespace services
{

// The payment provider of this machine: every purchase is a row of the transaction ledger in the
// shared database, answered with the configured outcome; paid rows stay open until acknowledged.
class LocalPaymentProvider final : public PaymentProvider
{
public:
    LocalPaymentProvider(SqliteDatabase& db, ServiceConfig::Payments settings) : db_(db), settings_(settings)
    {
    }

    void Purchase(const std::string& uid, const std::string& productId, Done done) override;
    bool RecordGrant(const std::string& transactionId, std::int64_t mark) override;
    bool Acknowledge(const std::string& transactionId) override;
    std::vector<Transaction> Unacknowledged(const std::string& uid) override;

    void SetOutcome(ServiceConfig::Payments::Outcome outcome) { settings_.outcome = outcome; }

private:
    SqliteDatabase& db_;
    ServiceConfig::Payments settings_;
};

} // namespace services
