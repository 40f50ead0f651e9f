#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The payment provider of the store. The store module grants a product's goods only once the
// provider reports the payment as done, and acknowledges the payment once the goods are saved; a
// payment left unacknowledged (the game quit, or the player was replaced) is handed out again.
class PaymentLink
{
public:
    // (product, transaction, grant mark) of a payment that went through; the mark is the save stamp
    // recorded when its goods were granted, none when they never were.
    using Paid = std::function<void(const std::string& productId, const std::string& transactionId,
                                    std::optional<std::int64_t> grantedMark)>;

    virtual ~PaymentLink() = default;

    // Asks the player to pay for a product. `onCompleted` runs once, on the main thread, with true
    // and the payment's transaction when it went through, false when it was cancelled or failed.
    virtual void
    RequestPurchase(const std::string& productId,
                    std::function<void(bool paid, const std::string& transactionId)> onCompleted) = 0;
    // Before the save with a payment's goods is written: its record is stamped `mark`, so a later
    // start can tell whether the save it loads already holds them. `previous` is the grant mark the
    // payment came with (none for a fresh answer); false when the ledger refused, among others
    // because the payment was granted once already.
    virtual bool RecordGrant(const std::string& transactionId, std::int64_t mark,
                             std::optional<std::int64_t> previous) = 0;
    // The goods of a payment are in the saved document: the provider may close it.
    virtual void Acknowledge(const std::string& transactionId) = 0;
    // Calls `onPaid` for each payment of the player whose save plays that went through and was
    // never acknowledged, oldest first.
    virtual void RestorePurchases(const Paid& onPaid) = 0;
    // The products the player whose save plays has paid for; none when no save plays (or the
    // account is changing) or the store cannot tell. What the store owns, not what the save says, makes an
    // entitlement.
    virtual std::optional<std::vector<std::string>> OwnedProducts() = 0;
};
