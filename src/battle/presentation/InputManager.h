#pragma once

#include "battle/actors/ChargeInputLink.h"
#include "battle/presentation/InputStateType.h"
#include "core/TSingletonMono.h"
#include "engine/Event.h"

#include <cstdint>

class InputFieldLink;

// Watches the primary touch on the battle field for a hold-to-charge gesture: while the hero
// fights, a hold zooms the world camera in a little and reports itself as charging, then, after
// `chargingTime`, as charged; releasing a charged hold reports the charge and starts a short
// cool-down. The charging steps run only while someone listens to InputMouse.
class InputManager final : public TSingletonMono<InputManager>, public ChargeInputLink
{
public:
    // Ends a hold: a charged one is reported and counted, any other goes back to None.
    void ChargingCancel();
    void OnMonsterDead() {}
    // The touch screen and the interface (not owned; null: no touch is seen).
    void SetFieldLink(InputFieldLink* link) { _field = link; }

    bool IsCharging() const override { return currentState == InputStateType::Charging; }
    float CurrentChargeTime() const override { return currentChargeTime; }
    float ChargingTime() const override { return chargingTime; }
    bool IsPointerDownOnField() const override;
    void AddChargeCount() override { ++chargingCount; }

    InputStateType currentState = InputStateType::None;
    float chargingTime = 1.0f;
    float currentChargeTime = 0.0f;
    float currentChargeTimeMax = 0.1f;
    bool charged = false;
    float zoom = 0.0f;
    float cameraSize = 0.0f;
    float chargingDelay = 0.0f;
    float chargingDelayMax = 0.5f;
    std::int32_t chargingCount = 0;
    // (state, seconds held) at every change of the hold, and on every charging frame.
    engine::Event<InputStateType, float> InputMouse;

protected:
    void OnInitialize() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyZoom();

    InputFieldLink* _field = nullptr;
};
