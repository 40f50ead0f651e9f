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
class ParticleSystem;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// A grade-cornered icon tile of the item lists, with the reveal steps (white flash, pop, burst,
// rotate) that the result panels drive in their own order.
class GradeSprite : public engine::Behaviour
{
public:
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
    // Bursts played so far (the particles are a stand-in; tests and the look read this).
    int ParticleBursts() const { return _bursts; }

private:
    friend class FrameworkComponents;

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
    int _bursts = 0;
};
