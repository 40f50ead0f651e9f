#pragma once

#include "engine/Ref.h"
#include "services/PaymentConfirmation.h"
#include "ui/framework/UIManager.h"

#include <string>

namespace engine
{
class GameObject;
}

// The store's question before it charges, in the window: the "UI/SandboxPayment" screen over
// everything names the product and its price, and Buy pays, Cancel does not. Built at the first
// question and kept for the next; a question asked while one is open cancels the earlier one. The
// back key cancels it before it closes anything under it.
class SandboxPaymentDialog final : public services::PaymentConfirmation, public UIManager::BackKeyTaker
{
public:
    static constexpr const char* kTemplate = "UI/SandboxPayment";

    SandboxPaymentDialog();
    ~SandboxPaymentDialog() override;
    SandboxPaymentDialog(const SandboxPaymentDialog&) = delete;
    SandboxPaymentDialog& operator=(const SandboxPaymentDialog&) = delete;

    void Confirm(const std::string& productId, Answer answer) override;
    bool Showing() const;
    bool TakeBackKey() override;

private:
    engine::GameObject* Build();
    // Hides the dialog and gives the open question its answer.
    void Close(services::PaymentProvider::Status status);

    engine::Ref<engine::GameObject> overlay_;
    Answer answer_;
};
