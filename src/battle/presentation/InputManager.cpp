/*
 * Turns a held primary touch into charge events and a matching zoom of the world camera.
 * OnInitialize takes the camera's current size as the resting zoom and enters this object in the
 * battle links; OnDestroy takes it out again. In between, Update runs the gesture each frame from
 * the field link, adding up hold time and zoom, and passes every ending by release or second
 * finger to ChargingCancel. The camera is looked up at each use, so a missing one only skips the
 * zoom.
 */
#include "battle/presentation/InputManager.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleLinks.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/InputFieldLink.h"
#include "battle/presentation/OrthographicCamera.h"
#include "core/TimeManager.h"
#include "player/Player.h"
#include "player/QuestLink.h"
#include "player/SnapshotDataProperty.h"

namespace
{

// How fast a hold zooms in, how far before the charge completes, and where a charged hold sits.
constexpr float kZoomPerSecond = 0.25f;
constexpr float kChargingZoomLimit = 0.5f;
constexpr float kChargedZoom = 0.8f;

OrthographicCamera* WorldCamera()
{
    return CameraManager::HasInstance() ? CameraManager::Instance().Camera() : nullptr;
}

} // namespace

void InputManager::OnInitialize()
{
    const OrthographicCamera* camera = WorldCamera();
    cameraSize = camera ? camera->orthographicSize : 0.0f;
    zoom = cameraSize;
    if (ActorManager::HasInstance())
    {
        // The links are fetched as a copy, changed and set back whole, so the other links keep
        // their values.
        BattleLinks links = ActorManager::Links();
        links.ChargeInput = this;
        ActorManager::SetLinks(links);
    }
    IsLoad = true;
}

void InputManager::OnDestroy()
{
    if (!ActorManager::HasInstance())
        return;
    BattleLinks links = ActorManager::Links();
    // Cleared only while it still points here, so a link that something else has registered since
    // is left alone.
    if (links.ChargeInput == this)
    {
        links.ChargeInput = nullptr;
        ActorManager::SetLinks(links);
    }
}

bool InputManager::IsPointerDownOnField() const
{
    return _field && _field->IsPrimaryDown() && !_field->IsOverInterface();
}

void InputManager::Update()
{
    if (!_field)
        return;
    if (_field->TouchCount() > 1)
        ChargingCancel();
    // With a screen over the field the hold is ignored entirely, its release too.
    if (_field->IsSubScreenOpen())
        return;
    const float delta = TimeManager::DeltaTime();
    chargingDelay += delta;
    if (currentState == InputStateType::ChargingDelay && chargingDelay <= chargingDelayMax)
        return;

    if (_field->IsPrimaryHeld() && !_field->IsOverInterface())
    {
        const Actor* hero = ActorManager::PlayerCharacter();
        if (!hero || !hero->IsInitialized())
            return;
        const ControllerComponent& controller = hero->Controller();
        // With no target and the hero outside the Battle state there is nothing to charge against,
        // so the hold is dropped without counting, even when it was already charged.
        if (!controller.SpecialTarget && !controller.Target && hero->FSMState() != eFSMState::Battle)
        {
            currentState = InputStateType::None;
            InputMouse.Raise(InputStateType::None, 0.0f);
            currentChargeTime = 0.0f;
            zoom = cameraSize;
            ApplyZoom();
            charged = false;
            return;
        }
        if (InputMouse.Count() > 0)
        {
            zoom -= delta * kZoomPerSecond;
            // With a cameraSize of 5 the gradual zoom is applied down to 4.5. A charged hold sets
            // zoom to 4.2, below that limit, so only the ApplyZoom in the charging branch shows
            // it: after a 0.02 s frame it applies 4.195, and zoom is then set back to 4.2.
            if (zoom >= cameraSize - kChargingZoomLimit)
                ApplyZoom();
            currentChargeTime += delta;
            if (currentChargeTime >= currentChargeTimeMax)
            {
                currentState = InputStateType::Charging;
                InputMouse.Raise(InputStateType::Charging, currentChargeTime);
                ApplyZoom();
            }
            if (currentChargeTime >= chargingTime)
            {
                charged = true;
                zoom = cameraSize - kChargedZoom; // shown from the next charging frame
            }
        }
    }
    if (_field->IsPrimaryReleased())
        ChargingCancel();
}

void InputManager::ChargingCancel()
{
    zoom = cameraSize;
    ApplyZoom();
    if (charged)
    {
        // Listeners are called while currentState is Charged and currentChargeTime still holds the
        // length of the hold; the event itself carries 0. Only afterwards does the cool-down
        // begin, with its timer restarted from zero.
        charged = false;
        currentState = InputStateType::Charged;
        InputMouse.Raise(InputStateType::Charged, 0.0f);
        chargingDelay = 0.0f;
        currentState = InputStateType::ChargingDelay;
        QuestLink* quest = Player::SnapshotDataProperty().Context().Quest;
        if (quest && quest->CurrentQuestCondition() == eQuestType::ChargingKill)
        {
            ++chargingCount;
            quest->RefreshQuestProgress();
        }
    }
    else
    {
        currentState = InputStateType::None;
        InputMouse.Raise(InputStateType::None, 0.0f);
    }
    currentChargeTime = 0.0f;
}

void InputManager::ApplyZoom()
{
    if (OrthographicCamera* camera = WorldCamera())
        camera->orthographicSize = zoom;
}
