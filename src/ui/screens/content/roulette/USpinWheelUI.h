#pragma once

#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <functional>
#include <vector>

namespace engine
{
class Transform;
}
class SwitchImage;
class USpinElement;

// The eight-slot wheel of the roulette: draws the winner by its table chances and grants it with
// the spin, then turns two fast rounds and slows down until the winner's centre is under the
// pointer, where the prize is shown. The spin runs on the UI manager, so it goes on with the
// screen closed; only the showing of the prize then waits for the screen.
class USpinWheelUI : public UBaseSubUI
{
public:
    static constexpr int kSlotCount = 8;
    static constexpr float itemDegree = 45.0f;
    static constexpr float minSpinSpeed = 40.0f;
    static constexpr float spinSpeed = 1500.0f;
    static constexpr int spinRounds = 4;
    static constexpr float kLightOnOffTime = 2.0f;
    static constexpr const char* kWheelPath = "wheel";
    static constexpr const char* kHandlePath = "handle";
    static constexpr const char* kLightsPath = "wheel/lightsRect";
    // Slot i is "wheel/items/Slot<i>".
    static constexpr const char* kItemsPath = "wheel/items";

    using Reserve = std::function<void(std::function<void()>)>;

    using UBaseSubUI::Initialize;
    // `reserve` keeps the showing of a prize won while the wheel was not shown.
    void Initialize(Reserve reserve);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void LateUpdate() override;

    // Spends a spin, grants its prize and starts the wheel; the caller checks that one is allowed.
    void StartSpin();
    // At rest with no slot marked.
    void OnReset();

    // The slot that wins a draw `r` in 0..100: the first whose running sum of chances passes r;
    // slot 0 when none does.
    static int WinnerOf(double r, const std::array<float, kSlotCount>& chances);

    bool IsSpinning() const { return _isSpinning; }
    bool IsSpinningFinal() const { return _isSpinningFinal; }
    bool IsIdle() const { return !_isSpinning && !_isSpinningFinal; }
    float Rotation() const { return rotationSpin; }
    float FinalRotation() const { return finalRotation; }
    int SelectedItemIndex() const { return _selectedItemIndex; }
    const std::vector<USpinElement*>& Slots() const { return _rewardItems; }
    // The wheel's draws (seeded from the shared source).
    engine::Random& Draws() { return _random; }

    engine::Event<> OnWheelStartedSpinCallback;
    engine::Event<> OnWheelCompletedSpinCallback;
    // Every spin step, with the wheel's rotation in degrees (0 or negative).
    engine::Event<float> OnWheelSpinningEvents;

private:
    engine::Routine IESpinningWheel();
    // One frame of the spin; false once the wheel has stopped.
    bool StepSpin(float dt);
    void AdjustHandleRotation();
    // The prize into the save, written at once with the spin that won it.
    void GrantPrize();
    // The slot's mark, the flying icons and the result: at once, or when the screen next draws.
    void ShowPrize();

    Reserve _actionForReserveResultShow;
    std::vector<USpinElement*> _rewardItems;
    std::vector<SwitchImage*> _lights;
    engine::Transform* _rouletteBG = nullptr;
    engine::Transform* _handle = nullptr;
    float _elapsedTime = 0.0f;
    bool _isLightsOn = true;
    bool _isSpinning = false;
    bool _isSpinningFinal = false;
    float rotationSpin = 0.0f;
    float finalRotation = 0.0f;
    int _turns = 0;
    int _selectedItemIndex = 0;
    engine::Random _random;
};
