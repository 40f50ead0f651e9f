#pragma once

#include "battle/presentation/InputStateType.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class Actor;
class OrthographicCamera;
namespace engine
{
class Animator;
class GameObject;
} // namespace engine
namespace engine::ui
{
class Image;
class Slider;
} // namespace engine::ui

// The hero's charge gauge under its feet: it fills with the charge, glows when full, and runs the
// charge attack's slow motion and camera zoom. The slow motion runs once per charge: a second
// request while it runs waits for the running one, and a request after it within the same charge
// does nothing. It holds its own time scale on the clock and gives back the camera size it found
// when it started, whatever else changed meanwhile.
class FieldUIChargingGauge final : public engine::Behaviour
{
public:
    static constexpr float targetTime = 0.065f;
    static constexpr float zoomTermTime = 0.02f;
    static constexpr float targetZoom = 0.17f;
    static constexpr float kSlowScale = 0.1f;
    static constexpr int kFullSound = 20038;

    void Init(Actor& owner);
    // The charge component's report (0 to 1).
    void UpdateUI(float value);
    // The hold-to-charge input's report.
    void UpdateUI(InputStateType eventType, float time);
    // The slow motion and zoom; the charge attack waits for it.
    engine::Routine BG();
    bool IsSlowMotionRunning() const { return _bgRunning; }
    float SliderValue() const;
    bool IsFull() const { return _full; }

    // From the template: the fill looks while empty or charging (0) and when full (2).
    std::vector<std::string> gauges;
    std::vector<engine::Color> gaugeColors;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void OnChargeResult(float value);
    void OnInputMouse(InputStateType eventType, float time);
    void SetFill(std::size_t look);
    void ShowEffects(bool effect, bool splash, bool backdrop);
    float ChargingTime() const;
    engine::Routine RunBG();
    void EndBG();

    engine::ui::Slider* chargingGauge = nullptr;
    engine::GameObject* chargingEffect = nullptr;
    engine::GameObject* chargingSplash = nullptr;
    engine::ui::Image* chargingImg = nullptr;
    engine::ui::Image* BGImg = nullptr;
    engine::ui::Image* _fill = nullptr;
    engine::Animator* chargingAni = nullptr;
    engine::Ref<Actor> _owner;
    engine::Connection _chargeResult;
    engine::Connection _inputMouse;
    engine::Ref<OrthographicCamera> _camera;
    float _cameraSize = 0.0f;
    bool soundCheck1 = true;
    bool _full = false;
    bool _bound = false;
    bool _bgStarted = false;
    bool _bgRunning = false;
};
