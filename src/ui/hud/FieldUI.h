#pragma once

#include "battle/actors/FieldUILink.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "ui/hud/BaseFieldUI.h"
#include "ui/hud/EFieldUIType.h"
#include "ui/hud/FieldWidgetPool.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine::ui
{
class CanvasCamera;
}
class FieldUIChargingGauge;
class FieldUI_HPBar;
class OrthographicCamera;

// The field layer: a world-space canvas under the main camera that holds the widgets living in
// the battle world (HP bars, damage numbers, speech bubbles, the boss kill's flash and the hero's
// charge gauge). The pooled widgets come from their pools and go back by themselves; a pool that
// is empty makes a new widget from its template, so the pools only grow. An actor has one HP bar
// however often it restarts. It is the battle's field HUD once attached.
class FieldUI final : public engine::Behaviour, public FieldUILink
{
public:
    // Makes the pools and moves the layer under the main camera (once there is one).
    void Initialize();
    // Registers as the actors' field HUD (replacing any other), or stops being it.
    void Attach();
    void Detach();

    // FieldUILink
    void SetHPBar(Actor& actor) override;
    void SetDamageText2(float x, float y, float z, double damage, bool isCritical,
                        eCharacterType type) override;
    void InitChargingGauge(Actor& hero) override;
    engine::Routine ChargingGaugeBG(Actor& hero) override;
    void SetSpeachBubble(Actor& actor, const std::string& text) override;
    bool UsedEnemy() const override;
    bool UsedAlly() const override;
    void SetBGEffect() override;

    // The widget of a kind from its pool, or a new one from its template; nullptr when the
    // template cannot be made (logged).
    template <typename T>
    T* FindFieldUI(EFieldUIType type);

    // Idle widgets waiting in a pool, and how many widgets of a kind exist.
    std::size_t PoolCount(EFieldUIType type) const { return _memoryPoolDic[Index(type)].Count(); }
    int MadeCount(EFieldUIType type) const { return _memoryPoolDic[Index(type)].Made(); }
    FieldUIChargingGauge* ChargingGauge() const { return _chargingGauge; }

    int ExecutionOrder() const override { return 9000; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static std::size_t Index(EFieldUIType type) { return static_cast<std::size_t>(type); }
    BaseFieldUI* Take(EFieldUIType type);
    void FollowMainCamera();

    std::array<FieldWidgetPool, 4> _memoryPoolDic;
    // Every HP bar made, so that an actor restarted in the same life (a stage change) keeps its bar.
    std::vector<engine::Ref<FieldUI_HPBar>> _hpBars;
    FieldUIChargingGauge* _chargingGauge = nullptr;
    engine::Ref<OrthographicCamera> _mainCamera;
    engine::Ref<engine::ui::CanvasCamera> _canvasCamera;
    bool _attached = false;
};

template <typename T>
T* FieldUI::FindFieldUI(EFieldUIType type)
{
    return dynamic_cast<T*>(Take(type));
}
