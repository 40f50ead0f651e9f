#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "ui/hud/BaseFieldUI.h"

#include <cstdint>
#include <string>
#include <vector>

class Actor;
class AttachmentElement;
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The HP bar over an actor: its fill follows the HP, a trail behind it waits a moment after a hit
// and then closes in, and a boss shows its HP as a number. It frees itself once its actor dies or
// is gone (a pooled actor's next life counts as gone); the same life restarted keeps its bar.
class FieldUI_HPBar final : public BaseFieldUI
{
public:
    static constexpr float kTrailDelay = 0.25f;
    static constexpr float kTrailAfterHeal = 1.5f;
    static constexpr float kTrailSpeed = 7.5f;

    BaseFieldUI& Init(del_Register reg) override;
    void Enabled(Actor& target);

    const Actor* Target() const;
    // Shown over this life of the actor.
    bool Follows(const Actor& actor) const;
    float trailRate() const { return _trailRate; }
    float currentRate() const { return _currHPRate; }

    // From the template: element 0 is the bar of heroes and partners, element 1 that of monsters.
    std::vector<std::string> gaugeImage;
    std::vector<engine::Color> gaugeColor;

protected:
    void LateUpdate() override;

private:
    void Disabled();
    void OnUpdateHPRate();
    void OnUpdateTrailRate();
    void FollowPivot();

    engine::ui::Image* _hpProgressBar = nullptr;
    engine::ui::Image* _hpProgressTrail = nullptr;
    engine::ui::Label* _hpText = nullptr;
    engine::Ref<Actor> _target;
    std::uint32_t _targetLife = 0;
    engine::Ref<AttachmentElement> _pivotTrs;
    float _currHPRate = 1.0f;
    float _trailRate = 1.0f;
    float _trailTime = 0.0f;
    double _currentHP = -1.0;
    bool _useHPText = false;
};
