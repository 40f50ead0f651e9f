#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services
{

// The store's payment provider. Every payment gets a transaction id; a paid transaction stays
// open until the game acknowledges it, after its goods are safely in the save, so a payment is
// never lost to a quit in between. Completions run later on the main thread.
class PaymentProvider
{
public:
    enum class Status
    {
        Paid,
        Canceled,
        Failed,
    };
    struct Transaction
    {
        std::string TransactionId;
        std::string Uid;
        std::string ProductId;
    };
    using Done = std::function<void(Status, const Transaction&)>;

    virtual ~PaymentProvider() = default;

    virtual void Purchase(const std::string& uid, const std::string& productId, Done done) = 0;
    // Closes a paid transaction; false when it is unknown or not paid.
    virtual bool Acknowledge(const std::string& transactionId) = 0;
    // The paid, unacknowledged transactions of a user, oldest first.
    virtual std::vector<Transaction> Unacknowledged(const std::string& uid) = 0;
};

} // namespace services
