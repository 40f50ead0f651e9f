#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vector2.h"

#include <string>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class ParticleSystem;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// A grade-cornered icon tile of the result and idle-reward screens, with the reveal steps (white
// flash, pop, particle burst, rotation) the result panels run in their own order.
class GradeSprite : public engine::Behaviour
{
public:
    static constexpr std::int32_t FadeInSound = 10008;
    static constexpr std::int32_t ParticleSound = 20004;

    GradeSprite& Initialize(bool useParticle);
    void Enable(const std::string& sprite);
    void Disable();
    void SetText(const std::string& text);
    void SetGrade(eGradeType grade);

    void PlayFadeInMusic();
    void EnableFadeBG();
    void FadeBG_ScaleLearp(engine::Vector2 startScale, engine::Vector2 endScale, float interporation);
    void FadeBG_AlphaLearp(engine::Color startColor, engine::Color endColor, float interporation);
    void DisableFadeBG();
    void RotatePingPong();
    void PlayParticle();
    void ImageEnable();
    void ImageDisble();

    bool IsUsingParticle() const { return _isUsingParticle; }
    eGradeType Grade() const { return _grade; }
    // Bursts played so far (the particle stand-in emits nothing to look at).
    int ParticleBursts() const { return _particleBursts; }
    engine::ui::Image* icon() const { return _icon; }
    engine::ui::Image* fadeBG() const { return _fadeWhiteBG; }
    engine::ui::Label* countText() const { return _countText; }

private:
    friend class FrameworkComponents;
    engine::GameObject* Child(const char* path) const;

    std::vector<std::string> _gradeImageArray;
    engine::Animator* _animator = nullptr;
    engine::ui::Image* _gradeCornor = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _line = nullptr;
    engine::ui::Label* _countText = nullptr;
    engine::ui::Image* _fadeWhiteBG = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    bool _isUsingParticle = false;
    eGradeType _grade = eGradeType::Common;
    int _particleBursts = 0;
};
