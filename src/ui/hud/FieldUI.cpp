/*
 * Runs the world-space layer of pooled battle widgets: health bars, damage numbers, speech bubbles
 * and a flash. Initialize readies the pools and ties the layer to the main camera, and Attach
 * publishes it through the actor manager's links so battle code can reach it. Each request then
 * takes a widget from its pool and enables it for the actor or value given. LateUpdate keeps the
 * layer's view matched to the camera.
 */
#include "ui/hud/FieldUI.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/OrthographicCamera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "ui/hud/FieldUIChargingGauge.h"
#include "ui/hud/FieldUI_BGEffect.h"
#include "ui/hud/FieldUI_DamageText.h"
#include "ui/hud/FieldUI_HPBar.h"
#include "ui/hud/FieldUI_SpeachBubble.h"

#include <string>

void FieldUI::Initialize()
{
    // Emptied before the pools are reset, so the list does not carry bars over from the earlier
    // pools.
    _hpBars.clear();
    for (std::size_t i = 0; i < _memoryPoolDic.size(); ++i)
        _memoryPoolDic[i].Reset("UI/FieldUI/" + std::string(kFieldUITypeNames[i]), kFieldUIPoolCapacity[i]);
    _chargingGauge = gameObject().GetComponentInChildren<FieldUIChargingGauge>(true);
    // These two flags are static, shared by all bubbles, and would otherwise keep their values
    // from an earlier battle.
    FieldUI_SpeachBubble::UsedAlly = false;
    FieldUI_SpeachBubble::UsedEnemy = false;
    FollowMainCamera();
}

void FieldUI::FollowMainCamera()
{
    // Returns at once while a camera is held. If there was none at Initialize, the call in
    // LateUpdate tries again every frame until one appears.
    if (_mainCamera || !CameraManager::HasInstance())
        return;
    OrthographicCamera* camera = CameraManager::Instance().Camera();
    if (!camera)
        return;
    _mainCamera = camera;
    transform().SetParent(&camera->transform(), false);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The layer is drawn and hit through a canvas camera on the main camera's object.
    engine::ui::CanvasCamera* eye = camera->gameObject().GetComponent<engine::ui::CanvasCamera>();
    // An existing canvas camera is reused, so following the same camera again does not add a
    // second one.
    if (!eye)
        eye = &camera->gameObject().AddComponent<engine::ui::CanvasCamera>();
    eye->orthographicSize = camera->orthographicSize;
    _canvasCamera = eye;
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>())
        canvas->SetWorldCamera(eye);
}

void FieldUI::LateUpdate()
{
    FollowMainCamera();
    // The camera zooms (a charge, a hold): the layer sees what it sees.
    if (OrthographicCamera* camera = _mainCamera.Get())
        if (engine::ui::CanvasCamera* eye = _canvasCamera.Get())
            eye->orthographicSize = camera->orthographicSize;
}

void FieldUI::OnDestroy()
{
    Detach();
}

void FieldUI::Attach()
{
    // The links are read, changed and written back whole, so the entries set by others survive.
    BattleLinks links = ActorManager::Links();
    links.FieldUI = this;
    ActorManager::SetLinks(links);
    _attached = true;
    // A hero that started before the layer was there gets its gauge now.
    if (auto* hero = dynamic_cast<Character*>(ActorManager::PlayerCharacter()); hero && hero->chargingUI)
        InitChargingGauge(*hero);
}

void FieldUI::Detach()
{
    if (!_attached)
        return;
    _attached = false;
    // The actor manager may already be gone when this layer is destroyed, and then there is no
    // link to clear.
    if (!ActorManager::HasInstance())
        return;
    BattleLinks links = ActorManager::Links();
    // Clears the link only if it still names this layer; another layer may have attached itself
    // since.
    if (links.FieldUI == this)
    {
        links.FieldUI = nullptr;
        ActorManager::SetLinks(links);
    }
}

BaseFieldUI* FieldUI::Take(EFieldUIType type)
{
    return _memoryPoolDic[Index(type)].Take(transform());
}

void FieldUI::SetHPBar(Actor& actor)
{
    // An actor that already has a bar gets the same one again, so repeated hits do not stack bars
    // over it.
    for (const engine::Ref<FieldUI_HPBar>& shown : _hpBars)
        if (FieldUI_HPBar* bar = shown.Get(); bar && bar->Follows(actor))
        {
            bar->Enabled(actor);
            return;
        }
    const int made = MadeCount(EFieldUIType::HPBar);
    auto* bar = FindFieldUI<FieldUI_HPBar>(EFieldUIType::HPBar);
    if (!bar)
        return;
    // A count that rose, say from 3 to 4, means the pool has just made this bar, so it joins the
    // list. An unchanged count means a reused widget, which is not added, as that could list it
    // twice.
    if (MadeCount(EFieldUIType::HPBar) != made)
        _hpBars.emplace_back(bar);
    bar->Enabled(actor);
}

void FieldUI::SetDamageText2(float x, float y, float z, double damage, bool isCritical, eCharacterType type)
{
    // When no widget can be had the number is dropped, and the battle goes on without it.
    if (auto* text = FindFieldUI<FieldUI_DamageText>(EFieldUIType::DamageText))
    {
        // The newest number draws over the bars, the bubbles and the older numbers.
        text->transform().SetAsLastSibling();
        text->Enabled2({x, y, z}, damage, isCritical, type);
    }
}

void FieldUI::InitChargingGauge(Actor& hero)
{
    if (_chargingGauge)
        _chargingGauge->Init(hero);
}

engine::Routine FieldUI::ChargingGaugeBG(Actor&)
{
    // Waits for the gauge's own routine to end; without a gauge this routine ends at once, so a
    // caller awaiting it is not held up.
    if (_chargingGauge)
        co_await _chargingGauge->BG();
}

void FieldUI::SetSpeachBubble(Actor& actor, const std::string& text)
{
    if (auto* bubble = FindFieldUI<FieldUI_SpeachBubble>(EFieldUIType::SpeachBubble))
        bubble->Enable(actor, text);
}

bool FieldUI::UsedEnemy() const
{
    return FieldUI_SpeachBubble::UsedEnemy;
}

bool FieldUI::UsedAlly() const
{
    return FieldUI_SpeachBubble::UsedAlly;
}

void FieldUI::SetBGEffect()
{
    if (auto* flash = FindFieldUI<FieldUI_BGEffect>(EFieldUIType::BGEffect))
    {
        // The flash covers the camera's view, wherever the camera is.
        flash->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        flash->Enable();
    }
}
