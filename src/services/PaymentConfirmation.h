#pragma once

#include "services/PaymentProvider.h"

#include <functional>
#include <string>

namespace services
{

// The store's own question before it charges: the sandbox dialog of the window names the product
// and its price and lets the player pay or cancel. Without one, the configured outcome answers.
class PaymentConfirmation
{
public:
    using Answer = std::function<void(PaymentProvider::Status)>;

    virtual ~PaymentConfirmation() = default;
    // Asks about `productId`; `answer` runs once, on the main thread.
    virtual void Confirm(const std::string& productId, Answer answer) = 0;
};

} // namespace services
