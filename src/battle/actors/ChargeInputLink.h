#pragma once

// The charge input as the actors read it; registered by the input manager. Without it the player
// never charges.
class ChargeInputLink
{
public:
    virtual ~ChargeInputLink() = default;

    // The input is in its Charging state.
    virtual bool IsCharging() const = 0;
    // Seconds the touch has been held, and the hold after which it counts as charged.
    virtual float CurrentChargeTime() const = 0;
    virtual float ChargingTime() const = 0;
    // The primary pointer went down in this frame on the battle field, not on the interface.
    virtual bool IsPointerDownOnField() const = 0;
    // Counts one charge attack for the main quest that counts them.
    virtual void AddChargeCount() = 0;
};
