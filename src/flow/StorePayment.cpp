/*
 * Passes payment calls on to the provider, and asks for the player's id afresh in the calls that
 * need one. An empty id means nobody may pay now: a purchase is then answered as unpaid, a restore
 * reports nothing and the owned list comes back as nullopt. Grants and acknowledgements go by
 * transaction id alone, so they work without a player id.
 */
#include "flow/StorePayment.h"

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "flow/NetworkManager.h"

StorePayment::StorePayment(services::PaymentProvider& provider)
    : StorePayment(provider, &NetworkManager::CurrentSaveOwnerID)
{
}

void StorePayment::RequestPurchase(
    const std::string& productId,
    std::function<void(bool paid, const std::string& transactionId)> onCompleted)
{
    const std::string uid = _uid();
    if (uid.empty())
    {
        // The refusal is posted to the main thread's dispatcher, not called from here, so the
        // caller gets its answer through the callback as with a real payment.
        engine::Log::Warning("purchase of \"{}\" refused: no player's save is playing, or the account is "
                             "changing",
                             productId);
        // Answered as any payment that did not go through, so the product is not left under way.
        engine::MainThreadDispatcher::Shared().Post([onCompleted = std::move(onCompleted)]
                                                    { onCompleted(false, std::string()); });
        return;
    }
    // Any status other than Paid reaches the caller as false, still with the transaction's id.
    _provider.Purchase(uid, productId,
                       [onCompleted = std::move(onCompleted)](services::PaymentProvider::Status status,
                                                              const services::PaymentProvider::Transaction& t)
                       { onCompleted(status == services::PaymentProvider::Status::Paid, t.TransactionId); });
}

bool StorePayment::RecordGrant(const std::string& transactionId, std::int64_t mark,
                               std::optional<std::int64_t> previous)
{
    return _provider.RecordGrant(transactionId, mark, previous);
}

void StorePayment::Acknowledge(const std::string& transactionId)
{
    if (!_provider.Acknowledge(transactionId))
        engine::Log::Warning("payment {} was not open to acknowledge", transactionId);
}

void StorePayment::RestorePurchases(const Paid& onPaid)
{
    const std::string uid = _uid();
    if (uid.empty())
        return;
    for (const auto& transaction : _provider.Unacknowledged(uid))
        onPaid(transaction.ProductId, transaction.TransactionId, transaction.GrantedMark);
}

std::optional<std::vector<std::string>> StorePayment::OwnedProducts()
{
    const std::string uid = _uid();
    // nullopt tells "not known now" apart from an empty list, which means the player owns nothing.
    if (uid.empty())
        return std::nullopt;
    return _provider.Owned(uid);
}
