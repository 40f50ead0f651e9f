#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "ui/hud/BaseFieldUI.h"

namespace engine::ui
{
class Label;
}

// A floating number for one hit or heal: it drifts right, rises and falls once over its first
// second, fades from 0.75 s to 1.5 s and is gone after 2 s, all on game time, so it stands still
// while combat is paused.
class FieldUI_DamageText final : public BaseFieldUI
{
public:
    static constexpr float kLife = 2.0f;
    static constexpr float kFadeStart = 0.75f;

    // The colour of a hit of `damage` (negative: a heal) on an actor of `type`, and whether it
    // shows a number at all (a hit on the hero shows none).
    static engine::Color ColorOf(double damage, bool isCritical, eCharacterType type);
    static bool ShowsNumber(double damage, eCharacterType type);

    BaseFieldUI& Init(del_Register reg) override;
    void Enabled2(engine::Vector3 pos, double damage, bool isCritical, eCharacterType type);

protected:
    void LateUpdate() override;

private:
    engine::ui::Label* _damageText = nullptr;
    engine::Color _targetColor;
    engine::Color _outline;
    engine::Vector3 _pos;
    float _elapsedTime = 0.0f;
    float _randValue = 0.0f;
    float _randCycle = 0.0f;
};
