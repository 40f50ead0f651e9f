/*
 * Turns two sources of charge news, the owner's charge component and the mouse hold, into one
 * gauge, and runs a short slow motion with a camera zoom when the charge is full. Init connects
 * both sources to the two UpdateUI overloads, which share soundCheck1 and _bgStarted so that the
 * sound and the slow motion are not repeated within a charge. RunBG changes the clock and the
 * camera, and EndBG puts them back, whichever of the routine's end, OnDisable or OnDestroy gets
 * there first. LateUpdate only keeps the gauge under its owner.
 */
#include "ui/hud/FieldUIChargingGauge.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/InputManager.h"
#include "battle/presentation/OrthographicCamera.h"
#include "core/TimeManager.h"
#include "engine/Animator.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "player/Player.h"
#include "ui/framework/UISound.h"

namespace
{
using Holder = TimeManager::eTimeScaleHolder;
// The gauge sits this far under the hero's feet (world units).
constexpr float kBelowFeet = 1.2f;

// Gives null for a path the template does not have, so the parts looked up this way are optional
// and their users test them.
engine::GameObject* ChildObject(const engine::Transform& t, std::string_view path)
{
    engine::Transform* c = t.Find(path);
    return c ? &c->gameObject() : nullptr;
}
template <typename T>
T* ChildComponent(const engine::Transform& t, std::string_view path)
{
    engine::GameObject* go = ChildObject(t, path);
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace

void FieldUIChargingGauge::Bind()
{
    if (_bound)
        return;
    // Set before the lookups, so a part that was not found stays null and is not searched for on
    // each report.
    _bound = true;
    chargingGauge = ChildComponent<engine::ui::Slider>(transform(), "Slider");
    chargingEffect = ChildObject(transform(), "ChargingEffect");
    chargingSplash = ChildObject(transform(), "ChargingSplash");
    chargingImg = ChildComponent<engine::ui::Image>(transform(), "Slider/ChargingImg");
    BGImg = ChildComponent<engine::ui::Image>(transform(), "BGImg");
    chargingAni = ChildComponent<engine::Animator>(transform(), "Slider/ChargingImg");
    // The fill image is reached through the slider's own fill rect, so it does not depend on a
    // child's name.
    if (chargingGauge && chargingGauge->fillRect())
        _fill = chargingGauge->fillRect()->gameObject().GetComponent<engine::ui::Image>();
}

void FieldUIChargingGauge::Init(Actor& owner)
{
    Bind();
    _owner = &owner;
    gameObject().SetActive(true);
    if (chargingGauge)
        chargingGauge->gameObject().SetActive(true);
    ShowEffects(false, false, false);
    // Dropped before connecting again, so a second Init, perhaps with another owner, does not
    // leave the old connection reporting here too.
    _chargeResult.Disconnect();
    if (auto* charge = owner.GetComponent<ChargeComponent>(eComponent::ChargeComponent))
        _chargeResult = charge->ChargeResult.Connect(
            engine::Delegate<void(float)>::Bind<&FieldUIChargingGauge::OnChargeResult>(*this));
    _inputMouse.Disconnect();
    if (InputManager::HasInstance())
        _inputMouse = InputManager::Instance().InputMouse.Connect(
            engine::Delegate<void(InputStateType, float)>::Bind<&FieldUIChargingGauge::OnInputMouse>(*this));
    // Places the gauge at once, so it is not seen at its previous position before the first
    // regular LateUpdate.
    LateUpdate();
}

// The two handlers give each delegate a name of its own, because UpdateUI is overloaded.
void FieldUIChargingGauge::OnChargeResult(float value)
{
    UpdateUI(value);
}

void FieldUIChargingGauge::OnInputMouse(InputStateType eventType, float time)
{
    UpdateUI(eventType, time);
}

float FieldUIChargingGauge::ChargingTime() const
{
    // Without an input manager the divisor is 1, so a report passes to the slider unchanged.
    return InputManager::HasInstance() ? InputManager::Instance().chargingTime : 1.0f;
}

float FieldUIChargingGauge::SliderValue() const
{
    return chargingGauge ? chargingGauge->value() : 0.0f;
}

void FieldUIChargingGauge::SetFill(std::size_t look)
{
    if (!_fill)
        return;
    // A look beyond the end of a list leaves the sprite or colour as it was, so a template with a
    // single entry simply never changes for look 2.
    if (look < gauges.size())
        _fill->SetSprite(gauges[look]);
    if (look < gaugeColors.size())
        _fill->SetColor(gaugeColors[look]);
}

void FieldUIChargingGauge::ShowEffects(bool effect, bool splash, bool backdrop)
{
    if (chargingEffect)
        chargingEffect->SetActive(effect);
    if (chargingSplash)
        chargingSplash->SetActive(splash);
    // A reset in the middle of the slow motion must not hide its backdrop; while _bgRunning is set
    // it stays, and EndBG hides it.
    if (BGImg)
        BGImg->gameObject().SetActive(backdrop || _bgRunning);
}

// Zero or less resets the gauge to empty and rearms the sound and the slow motion; a value between
// 0 and 1 only moves the slider; 1 or more also gives the full look.
void FieldUIChargingGauge::UpdateUI(float value)
{
    // UpdateUI is public and may be called before Init, so the parts are looked up here as well.
    Bind();
    if (value <= 0.0f)
    {
        if (chargingGauge)
        {
            chargingGauge->SetValueWithoutNotify(0.0f);
            chargingGauge->gameObject().SetActive(true);
        }
        ShowEffects(false, false, false);
        if (chargingImg)
            chargingImg->SetColor({1, 1, 1, 0});
        soundCheck1 = true;
        _full = false;
        // A new charge may slow the battle again.
        _bgStarted = false;
        SetFill(0);
        if (chargingAni)
            chargingAni->speed = 1.0f;
        return;
    }
    if (chargingGauge)
    {
        chargingGauge->gameObject().SetActive(true);
        chargingGauge->SetValueWithoutNotify(value / ChargingTime());
    }
    if (value < 1.0f)
        return;
    // One latch for both report paths: whichever sees the full charge first plays the sound, and
    // the other stays quiet until a reset.
    if (soundCheck1)
    {
        soundCheck1 = false;
        UISound::Play(kFullSound);
    }
    _full = true;
    SetFill(2);
    if (chargingAni)
        chargingAni->speed = 2.0f;
    if (chargingImg)
        chargingImg->SetColor({1, 1, 1, 0.8f});
    if (chargingEffect)
        chargingEffect->SetActive(true);
}

// Reacts only while the player's character is an actor of type Main; with no character, or another
// type, the gauge keeps its state.
void FieldUIChargingGauge::UpdateUI(InputStateType eventType, float time)
{
    Bind();
    const auto* hero = dynamic_cast<const Actor*>(Player::PlayerCharacter().Get());
    if (!hero || hero->CharacterType() != eCharacterType::Main)
        return;
    switch (eventType)
    {
    // A released or absent hold hides the slider and rearms the sound and the slow motion for the
    // next charge.
    case InputStateType::Charged:
    case InputStateType::None:
        if (chargingGauge)
            chargingGauge->gameObject().SetActive(false);
        ShowEffects(false, false, false);
        soundCheck1 = true;
        _bgStarted = false;
        SetFill(0);
        if (chargingAni)
            chargingAni->speed = 1.0f;
        break;
    case InputStateType::Charging:
        if (chargingGauge)
        {
            chargingGauge->gameObject().SetActive(true);
            chargingGauge->SetValueWithoutNotify(time / ChargingTime());
        }
        // With a charging time of 2, a hold of 0.5 sets the slider to 0.25 and shows the splash,
        // while a hold of 2 sets it to 1 and takes this branch.
        if (time >= ChargingTime())
        {
            if (soundCheck1)
            {
                soundCheck1 = false;
                UISound::Play(kFullSound);
            }
            SetFill(2);
            if (chargingAni)
                chargingAni->speed = 2.0f;
            // Reported on every frame of a full hold: the slow motion starts on the first only.
            if (!_bgStarted && !_bgRunning && gameObject().activeInHierarchy())
                StartCoroutine(RunBG(), "FieldUIChargingGauge::BG");
            if (chargingEffect)
                chargingEffect->SetActive(true);
        }
        else if (chargingSplash)
            chargingSplash->SetActive(true);
        break;
    case InputStateType::ChargingDelay:
        break;
    }
}

// Can be awaited at any moment: it joins a run in progress, returns at once if this charge has had
// its run, and otherwise runs the effect itself.
engine::Routine FieldUIChargingGauge::BG()
{
    if (_bgRunning)
    {
        // Waits on the flag rather than on the routine, since the run may have been started by
        // UpdateUI, and EndBG clears the flag even when that run is cut short.
        co_await engine::WaitWhile([this] { return _bgRunning; });
        co_return;
    }
    if (_bgStarted)
        co_return;
    co_await RunBG();
}

engine::Routine FieldUIChargingGauge::RunBG()
{
    // Both flags go up before the first wait, so a report or request arriving during the run finds
    // it already started.
    _bgStarted = true;
    _bgRunning = true;
    // However the routine ends (finished, or stopped with its owner), the clock and the camera get
    // back what they had.
    struct Restore
    {
        FieldUIChargingGauge* gauge;
        ~Restore() { gauge->EndBG(); }
    } restore{this};
    if (BGImg)
        BGImg->gameObject().SetActive(true);
    _camera = CameraManager::HasInstance() ? CameraManager::Instance().Camera() : nullptr;
    // Remembered for EndBG; with no camera the zoom is skipped and only the time scale changes.
    _cameraSize = _camera ? _camera->orthographicSize : 0.0f;
    const float s = _cameraSize;
    const float zoom = s * targetZoom;
    float elapsed = 0.0f;
    TimeManager::Instance().HoldTimeScale(Holder::ChargeAttack, kSlowScale);
    while (elapsed < targetTime)
    {
        elapsed += TimeManager::DeltaTime();
        // The zoom runs zoomTermTime ahead of the clock and so reaches its end before the slow
        // motion does. From a size of 10 the full zoom is 1.7: at 0.01 s the size is 10 - 0.03 /
        // 0.065 * 1.7, about 9.22, and from 0.045 s on it stays at 8.3.
        if (OrthographicCamera* camera = _camera.Get())
            camera->orthographicSize = targetTime > elapsed + zoomTermTime
                                           ? s - (elapsed + zoomTermTime) / targetTime * zoom
                                           : s - zoom;
        co_await engine::WaitForNextFrame{};
    }
}

void FieldUIChargingGauge::EndBG()
{
    // Several paths lead here for one run; only the first restores, so a later call cannot
    // overwrite a camera size set since.
    if (!_bgRunning)
        return;
    _bgRunning = false;
    // During shutdown the manager may be gone before the gauge, so its presence is checked first.
    if (TimeManager::HasInstance())
        TimeManager::Instance().ReleaseTimeScale(Holder::ChargeAttack);
    if (OrthographicCamera* camera = _camera.Get())
        camera->orthographicSize = _cameraSize;
    _camera = nullptr;
    if (BGImg)
        BGImg->gameObject().SetActive(false);
}

void FieldUIChargingGauge::LateUpdate()
{
    const Actor* owner = _owner.Get();
    // With the owner gone or inactive the gauge stays where it last was.
    if (!owner || !owner->gameObject().activeInHierarchy())
        return;
    const engine::Vector3 at = owner->transform().position();
    transform().SetPosition({at.x, at.y - kBelowFeet, at.z});
}

void FieldUIChargingGauge::OnDisable()
{
    // A gauge switched off in mid-run must not leave the battle slow or the camera zoomed in.
    EndBG();
}

void FieldUIChargingGauge::OnDestroy()
{
    EndBG();
    _chargeResult.Disconnect();
    _inputMouse.Disconnect();
}
