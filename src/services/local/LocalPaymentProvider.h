#pragma once

#include "services/PaymentConfirmation.h"
#include "services/PaymentProvider.h"
#include "services/local/ServiceConfig.h"
#include "services/local/SqliteDatabase.h"

namespace services
{

// The payment provider of this machine: every purchase is a row of the transaction ledger in the
// shared database, answered by the confirmation when one is set (the window's sandbox dialog),
// else with the configured outcome; paid rows stay open until acknowledged.
class LocalPaymentProvider final : public PaymentProvider
{
public:
    LocalPaymentProvider(SqliteDatabase& db, ServiceConfig::Payments settings) : db_(db), settings_(settings)
    {
    }

    void Purchase(const std::string& uid, const std::string& productId, Done done) override;
    bool RecordGrant(const std::string& transactionId, std::int64_t mark,
                     std::optional<std::int64_t> previous) override;
    bool Acknowledge(const std::string& transactionId) override;
    std::vector<Transaction> Unacknowledged(const std::string& uid) override;
    std::optional<std::vector<std::string>> Owned(const std::string& uid) override;

    void SetOutcome(ServiceConfig::Payments::Outcome outcome) { settings_.outcome = outcome; }
    // Not owned; none: the configured outcome answers.
    void SetConfirmation(PaymentConfirmation* confirmation) { confirmation_ = confirmation; }

private:
    // Writes the answered purchase into the ledger and hands the answer on.
    void Answer(Transaction transaction, Status status, Done done);

    SqliteDatabase& db_;
    ServiceConfig::Payments settings_;
    PaymentConfirmation* confirmation_ = nullptr;
};

} // namespace services
