#pragma once

#include "engine/Behaviour.h"

#include <functional>

// The warning before a guest sign-in: a guest's progress is lost with the device.
class NotifyGuestLogin final : public engine::Behaviour
{
public:
    // "Play as a guest?"
    static constexpr int kTitleKey = 512;

    void InitReference();
    void RegistConfirmAction(std::function<void()> action) { _confirm = std::move(action); }
    void Enable();
    void Disable();

private:
    void OnRefresh();

    std::function<void()> _confirm;
    bool _bound = false;
};
