#pragma once

#include "battle/actors/BaseComponent.h"
#include "engine/Event.h"

// The hero's charge gauge, which basic attacks fill and a tap spends on a charged attack. Every
// actor has one; it acts for the hero only.
class ChargeComponent final : public BaseComponent
{
public:
    explicit ChargeComponent(Actor& owner, float maxChargeGauge = 1.0f);

    // Raises the gauge by an amount, reporting the new value unless the gauge was full already.
    void ChargeGaugeUp(float amount);
    // Binds ChargeAction to ChargeGaugeUp again.
    void OnReset() override;
    // A tap on the field with a full gauge starts the hero's charged attack.
    void OnUpdate(float delta) override;
    // A live enemy exists to spend the charge on.
    bool IsPossibleChargeAttack() const;

    float MaxChargeGauge() const { return _maxChargeGauge; }
    float ChargeGage() const { return _chargeGauge; }
    bool EndCharging() const { return _chargeGauge == _maxChargeGauge; }
    bool IsEndCharging() const { return EndCharging(); }
    // Empties the gauge (the charged attack spends it).
    void ClearGauge() { _chargeGauge = 0.0f; }

    // Raises the gauge; bound to ChargeGaugeUp alone at every reset.
    engine::Event<float> ChargeAction;
    // Reports the gauge; the charge-gauge widget listens.
    engine::Event<float> ChargeResult;

private:
    // The sound of a charged attack's start.
    static constexpr int ChargeSound = 20038;

    float _chargeGauge = 0.0f;
    float _maxChargeGauge;
};
