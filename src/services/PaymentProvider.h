#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
        // Waiting for a payment outside the store (a bank transfer, say): nothing is charged yet.
        Pending,
    };
    struct Transaction
    {
        std::string TransactionId;
        std::string Uid;
        std::string ProductId;
        // Set once the game granted the goods: the save stamp its record carried from then on.
        std::optional<std::int64_t> GrantedMark;
    };
    using Done = std::function<void(Status, const Transaction&)>;

    virtual ~PaymentProvider() = default;

    virtual void Purchase(const std::string& uid, const std::string& productId, Done done) = 0;
    // Notes, before the save is written, that the goods of a paid transaction were granted into a
    // record stamped `mark`. The grant before it must be `previous` (none for the first), so an
    // answer that comes twice is granted once; false when it is unknown, not paid, was granted
    // otherwise meanwhile, or the ledger cannot take it.
    virtual bool RecordGrant(const std::string& transactionId, std::int64_t mark,
                             std::optional<std::int64_t> previous) = 0;
    // Closes a paid transaction; false when it is unknown, not paid, or the ledger cannot take it.
    virtual bool Acknowledge(const std::string& transactionId) = 0;
    // The paid, unacknowledged transactions of a user, oldest first; none when the ledger cannot be
    // read (they are found by a later call).
    virtual std::vector<Transaction> Unacknowledged(const std::string& uid) = 0;
    // The products a user has paid for (acknowledged or not), oldest first; none when the ledger
    // cannot be read.
    virtual std::optional<std::vector<std::string>> Owned(const std::string& uid) = 0;
};

} // namespace services
