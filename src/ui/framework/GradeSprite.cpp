#include "ui/framework/GradeSprite.h"

#include "core/ClientConst.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

#include <algorithm>

namespace
{
template <typename T>
T* On(engine::GameObject* go)
{
    return go ? go->GetComponent<T>() : nullptr;
}

void Show(engine::Component* c, bool on)
{
    if (c)
        c->gameObject().SetActive(on);
}
} // namespace

engine::GameObject* GradeSprite::Child(const char* path) const
{
    engine::Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

GradeSprite& GradeSprite::Initialize(bool useParticle)
{
    _animator = gameObject().GetComponent<engine::Animator>();
    _gradeCornor = gameObject().GetComponent<engine::ui::Image>();
    _icon = On<engine::ui::Image>(Child("Img_Icon"));
    _line = On<engine::ui::Image>(Child("Img_Line"));
    _countText = On<engine::ui::Label>(Child("Text_Count"));
    _fadeWhiteBG = On<engine::ui::Image>(Child("FadeBG"));
    Show(_line, false);
    Show(_countText, false);
    Show(_fadeWhiteBG, false);
    _isUsingParticle = useParticle;
    if (useParticle)
        _particleSystem = On<engine::ParticleSystem>(Child("ExplosionParticle"));
    return *this;
}

void GradeSprite::Enable(const std::string& sprite)
{
    Show(_countText, false);
    if (_icon)
        _icon->SetSprite(sprite);
    gameObject().SetActive(true);
}

void GradeSprite::Disable()
{
    Show(_line, false);
    gameObject().SetActive(false);
}

void GradeSprite::SetText(const std::string& text)
{
    if (!_countText)
        return;
    _countText->SetText(text);
    Show(_countText, true);
}

void GradeSprite::SetGrade(eGradeType grade)
{
    _grade = grade;
    const int i = static_cast<int>(grade);
    if (_gradeCornor && i >= 0 && i < static_cast<int>(_gradeImageArray.size()))
        _gradeCornor->SetSprite(_gradeImageArray[static_cast<std::size_t>(i)]);
    if (!_line)
        return;
    const auto& glow = ClientConst::GradeGlowColorCode();
    const auto found = glow.find(grade);
    if (grade <= eGradeType::Rare || found == glow.end())
    {
        Show(_line, false);
        return;
    }
    const Color32 c = found->second;
    _line->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    Show(_line, true);
}

void GradeSprite::PlayFadeInMusic()
{
    UISound::Play(FadeInSound);
}

void GradeSprite::EnableFadeBG()
{
    if (!_fadeWhiteBG)
        return;
    _fadeWhiteBG->transform().SetLocalPosition({0, 0, 0});
    _fadeWhiteBG->SetColor(engine::Color::white());
    Show(_fadeWhiteBG, true);
}

void GradeSprite::FadeBG_ScaleLearp(engine::Vector2 startScale, engine::Vector2 endScale, float interporation)
{
    if (!_fadeWhiteBG)
        return;
    const float t = std::clamp(interporation, 0.0f, 1.0f);
    const engine::Vector2 s = startScale + (endScale - startScale) * t;
    _fadeWhiteBG->transform().SetLocalScale({s.x, s.y, 0.0f});
}

void GradeSprite::FadeBG_AlphaLearp(engine::Color startColor, engine::Color endColor, float interporation)
{
    if (!_fadeWhiteBG)
        return;
    const float t = std::clamp(interporation, 0.0f, 1.0f);
    _fadeWhiteBG->SetColor(
        {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
         startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t});
}

void GradeSprite::DisableFadeBG()
{
    Show(_fadeWhiteBG, false);
}

void GradeSprite::RotatePingPong()
{
    if (_animator)
        _animator->SetTrigger("rotate");
}

void GradeSprite::PlayParticle()
{
    if (!_isUsingParticle)
        return;
    if (_particleSystem)
        _particleSystem->gameObject().SetActive(true);
    ++_particleBursts;
    UISound::Play(ParticleSound);
}

void GradeSprite::ImageEnable()
{
    Show(_icon, true);
}

void GradeSprite::ImageDisble()
{
    Show(_icon, false);
}
