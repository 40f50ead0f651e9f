/*
 * Drives one icon tile: the grade corner, glow line and count, plus a white flash that fades and
 * scales over it. Initialize binds the children and hides the line, count and flash; the other
 * methods then show or change one part each and skip it when it is absent. No timing is kept here:
 * the caller passes the progress of each fade step and decides the order.
 */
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
constexpr std::int32_t kFadeInSound = 10008;
constexpr std::int32_t kBurstSound = 20004;

template <typename T>
T* On(engine::Transform& root, const char* path)
{
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void Show(engine::Component* c, bool on)
{
    if (c)
        c->gameObject().SetActive(on);
}
} // namespace

GradeSprite& GradeSprite::Initialize(bool useParticle)
{
    _isUsingParticle = useParticle;
    _animator = gameObject().GetComponent<engine::Animator>();
    _gradeCornor = gameObject().GetComponent<engine::ui::Image>();
    _icon = On<engine::ui::Image>(transform(), "Img_Icon");
    _line = On<engine::ui::Image>(transform(), "Img_Line");
    _countText = On<engine::ui::Label>(transform(), "Text_Count");
    _fadeWhiteBG = On<engine::ui::Image>(transform(), "FadeBG");
    _particleSystem = useParticle ? On<engine::ParticleSystem>(transform(), "ExplosionParticle") : nullptr;
    Show(_line, false);
    Show(_countText, false);
    Show(_fadeWhiteBG, false);
    return *this;
}

void GradeSprite::Enable(const std::string& sprite)
{
    // A reused tile may still show its last count, so SetText has to come after Enable.
    Show(_countText, false);
    if (_icon)
        _icon->SetSprite(sprite);
    gameObject().SetActive(true);
}

void GradeSprite::Disable()
{
    // Enable does not bring the line back; only SetGrade does.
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
    // A negative grade uses the first sprite, and one past the end of the list keeps the current
    // corner.
    const auto g = static_cast<std::size_t>(std::max(0, static_cast<int>(grade)));
    if (_gradeCornor && g < _gradeImageArray.size())
        _gradeCornor->SetSprite(_gradeImageArray[g]);
    if (!_line)
        return;
    if (grade <= eGradeType::Rare)
    {
        Show(_line, false);
        return;
    }
    const auto& glow = ClientConst::GradeGlowColorCode();
    // Channels of 0 to 255 become 0 to 1, so 51 turns into 0.2. A grade with no colour in the
    // table keeps the line's last colour, and the line is shown all the same.
    if (auto it = glow.find(grade); it != glow.end())
        _line->SetColor(
            {it->second.r / 255.0f, it->second.g / 255.0f, it->second.b / 255.0f, it->second.a / 255.0f});
    Show(_line, true);
}

void GradeSprite::PlayFadeInMusic()
{
    UISound::Play(kFadeInSound);
}

void GradeSprite::EnableFadeBG()
{
    if (!_fadeWhiteBG)
        return;
    // An earlier fade may have left the flash transparent or tinted, so it starts again from
    // white. The scale is not reset here; FadeBG_ScaleLearp sets it.
    _fadeWhiteBG->transform().SetLocalPosition({0, 0, 0});
    _fadeWhiteBG->SetColor(engine::Color::white());
    Show(_fadeWhiteBG, true);
}

void GradeSprite::FadeBG_ScaleLearp(engine::Vector2 startScale, engine::Vector2 endScale, float interporation)
{
    if (!_fadeWhiteBG)
        return;
    // Progress outside 0 to 1 is held at the ends: going from 1 to 3, 0.5 gives 2 and 1.4 gives 3.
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
    ++_bursts;
    UISound::Play(kBurstSound);
}

void GradeSprite::ImageEnable()
{
    Show(_icon, true);
}

void GradeSprite::ImageDisble()
{
    Show(_icon, false);
}
