/*
 * Shows one damage or heal number, moves it along an arc, fades it and hands it back to its pool.
 * Init finds the label once per widget, Enabled2 resets everything a previous use changed, and
 * LateUpdate then derives the position from the start point and the elapsed time alone.
 */
#include "ui/hud/FieldUI_DamageText.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{
constexpr engine::Color kHeal{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kCritical{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr engine::Color kEnemyHit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHeroHit{1.0f, 0.0f, 0.0f, 1.0f};

// The numbers' own source, so they do not move the battle's draws.
engine::Random& Draws()
{
    // One generator with a fixed seed serves all the numbers, so its sequence is the same in each
    // run.
    static engine::Random random(0x4e554d42u);
    return random;
}
} // namespace

// The order decides: a heal is green even when critical, and a critical hit is yellow whoever
// takes it.
engine::Color FieldUI_DamageText::ColorOf(double damage, bool isCritical, eCharacterType type)
{
    if (damage < 0)
        return kHeal;
    if (isCritical)
        return kCritical;
    return type == eCharacterType::Enemy ? kEnemyHit : kHeroHit;
}

bool FieldUI_DamageText::ShowsNumber(double damage, eCharacterType type)
{
    // A partner's hits read like a monster's: a number is more use than nothing.
    return damage < 0 || type != eCharacterType::Main;
}

BaseFieldUI& FieldUI_DamageText::Init(del_Register reg)
{
    BaseFieldUI::Init(std::move(reg));
    _damageText = gameObject().GetComponentInChildren<engine::ui::Label>(true);
    // Failing here lets Enabled2 and LateUpdate use the label without a check.
    if (!_damageText)
        throw std::runtime_error("field widget '" + gameObject().name() + "' has no text label");
    // Kept because the fade overwrites the label's outline colour.
    _outline = _damageText->outlineColor();
    return *this;
}

void FieldUI_DamageText::Enabled2(engine::Vector3 pos, double damage, bool isCritical, eCharacterType type)
{
    _targetColor = ColorOf(damage, isCritical, type);
    // The sign is dropped, as the colour already marks a heal. A hit on the hero gets an empty
    // text but still lives its full time before going back.
    _damageText->SetText(ShowsNumber(damage, type) ? DigitExtension::ToCurrencyString(std::abs(damage))
                                                   : std::string());
    _pos = pos;
    // A reused widget ended its last life at alpha 0, so both colours are restored.
    _damageText->SetColor(_targetColor);
    _damageText->SetOutlineColor(_outline);
    transform().SetPosition(pos);
    _elapsedTime = 0.0f;
    _randValue = Draws().Range(0.25f, 0.5f);
    _randCycle = Draws().Range(0.5f, 1.0f);
    Show();
}

void FieldUI_DamageText::LateUpdate()
{
    if (_elapsedTime > kLife)
    {
        ReturnToPool();
        return;
    }
    if (_elapsedTime > kFadeStart)
    {
        // By alpha alone: our blending draws a darkened colour as a dark smear behind the next
        // number, where a fade to clear reads cleanly.
        const float k = 1.0f - std::clamp((_elapsedTime - kFadeStart) / kFadeStart, 0.0f, 1.0f);
        // At 1.125 s k is 0.5; from 1.5 s it is 0, and the number stays invisible until its life
        // ends.
        _damageText->SetColor({_targetColor.r, _targetColor.g, _targetColor.b, _targetColor.a * k});
        _damageText->SetOutlineColor({_outline.r, _outline.g, _outline.b, _outline.a * k});
    }
    _elapsedTime += TimeManager::DeltaTime();
    const float e = _elapsedTime;
    // With _randValue 0.3 and _randCycle 0.8, the number is 0.25 right and 1.1 up at 0.5 s; from 1
    // s the sine is about 0, so it drifts on at 0.3 up.
    transform().SetPosition(
        {_pos.x + 0.5f * e,
         _pos.y + _randValue + std::sin(std::numbers::pi_v<float> * std::clamp(e, 0.0f, 1.0f)) * _randCycle,
         _pos.z});
}
