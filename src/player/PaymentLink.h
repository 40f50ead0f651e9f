#pragma once

#include <functional>
#include <string>

// The payment provider of the store. The store module grants a product's goods only once the
// provider reports the payment as done.
class PaymentLink
{
public:
    virtual ~PaymentLink() = default;

    // Asks the player to pay for a product. `onCompleted` runs once, on the main thread, with true
    // when the payment went through and false when it was cancelled or failed.
    virtual void RequestPurchase(const std::string& productId,
                                 std::function<void(bool paid)> onCompleted) = 0;
};
