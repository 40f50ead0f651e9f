/*
 * Keeps a bar over one life of one actor. Enabled ties the widget to the actor and sets its look,
 * then LateUpdate each frame checks that this life still goes on, moves the bar, updates the fill
 * and lastly the trail, which needs the fresh rate. When the life is over the bar drops its
 * references and returns to its pool.
 */
#include "ui/hud/FieldUI_HPBar.h"

#include "battle/actors/Actor.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/StatComponent.h"
#include "core/DigitExtension.h"
#include "data/MonsterData.h"
#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace
{
// Throws when the path or the component is missing, so a broken template shows at Init and the
// other methods can use the parts unchecked.
template <typename T>
T& Bind(const engine::GameObject& owner, std::string_view path)
{
    engine::Transform* t = owner.transform().Find(path);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c)
        throw std::runtime_error("field widget '" + owner.name() + "' has no " + std::string(path));
    return *c;
}
} // namespace

BaseFieldUI& FieldUI_HPBar::Init(del_Register reg)
{
    BaseFieldUI::Init(std::move(reg));
    _hpProgressBar = &Bind<engine::ui::Image>(gameObject(), "Img_ProgressImg");
    _hpProgressTrail = &Bind<engine::ui::Image>(gameObject(), "Img_ProgressTrail");
    _hpText = &Bind<engine::ui::Label>(gameObject(), "Text_HP");
    return *this;
}

// The target must be set first, because FollowPivot and OnUpdateHPRate read it. The trail starts
// full whatever the HP, so an actor that begins at 60% shows it closing in from 1.
void FieldUI_HPBar::Enabled(Actor& target)
{
    _target = &target;
    // The object may be reused for another actor while the pointer stays the same; the world id
    // tells the two lives apart.
    _targetLife = target.WorldID();
    _useHPText = false;
    const std::size_t look = target.CharacterType() == eCharacterType::Enemy ? 1 : 0;
    if (look == 1)
    {
        const auto* monsters = DataManager::Find<MonsterTable>();
        const Data::MonsterData* row = monsters ? monsters->Item(target.Index()) : nullptr;
        // A monster without a row in the table counts as no boss and shows no number.
        _useHPText = row && row->IsBoss;
    }
    if (look < gaugeImage.size())
        _hpProgressBar->SetSprite(gaugeImage[look]);
    if (look < gaugeColor.size())
        _hpProgressBar->SetColor(gaugeColor[look]);
    _hpText->SetEnabled(_useHPText);
    // Differs from any real HP, so the first update writes the text instead of leaving the last
    // actor's number.
    _currentHP = -1.0;
    _pivotTrs = target.Attachment().GetAttachmentElement(eAttachmentTarget::OverHead);
    FollowPivot();
    _trailRate = 1.0f;
    _hpProgressTrail->SetFillAmount(1.0f);
    // A new actor starts its trail's delay clock afresh.
    _trailTime = 0.0f;
    OnUpdateHPRate();
    Show();
}

void FieldUI_HPBar::Disabled()
{
    _target = nullptr;
    _pivotTrs = nullptr;
    ReturnToPool();
}

// With no overhead pivot the bar sits at the actor's own position, so the target must be alive
// when this is called.
void FieldUI_HPBar::FollowPivot()
{
    // Placed through the parent: the very place again changes nothing, and the bar's own pose is
    // not composed only to be compared.
    transform().SetPosition(_pivotTrs ? _pivotTrs->transform().position() : _target->transform().position());
}

void FieldUI_HPBar::LateUpdate()
{
    Actor* target = _target.Get();
    // A pooled actor's next life has a new world id: this bar is not its bar any more.
    if (!target || target->WorldID() != _targetLife || target->FSMState() == eFSMState::Death)
    {
        Disabled();
        return;
    }
    FollowPivot();
    OnUpdateHPRate();
    OnUpdateTrailRate();
}

void FieldUI_HPBar::OnUpdateHPRate()
{
    const Actor& target = *_target;
    // The text is built again only when the HP has changed, not on every frame.
    if (_useHPText && target.CurrentHP() != _currentHP)
    {
        _currentHP = target.CurrentHP();
        _hpText->SetText(DigitExtension::ToCurrencyString(_currentHP));
    }
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const double max = target.StatComponent().HP();
    _currHPRate = max > 0 ? static_cast<float>(target.CurrentHP() / max) : 0.0f;
    // Compared after clamping, so HP above the maximum, say a rate of 1.2, matches a full bar and
    // is not set again each frame.
    if (_hpProgressBar->fillAmount() == std::clamp(_currHPRate, 0.0f, 1.0f))
        return;
    _hpProgressBar->SetFillAmount(_currHPRate);
    if (_currHPRate == _trailRate)
        _trailTime = 0.0f;
}

void FieldUI_HPBar::OnUpdateTrailRate()
{
    if (_currHPRate == _trailRate)
        return;
    // A heal past the trail lifts it to the fill at once: with the trail at 0.4 and the HP back at
    // 0.7, both show 0.7.
    if (_currHPRate > _trailRate)
    {
        _trailRate = _currHPRate;
        _trailTime = kTrailAfterHeal;
        _hpProgressTrail->SetFillAmount(_currHPRate);
    }
    // Taken from the engine's clock, not from TimeManager as the damage numbers do.
    const float frame = engine::Time::deltaTime();
    _trailTime += frame;
    if (_trailTime <= kTrailDelay)
        return;
    // Closes a share of the gap each frame: at 1/60 s the share is 0.125, so a trail at 1 over HP
    // at 0.6 moves to 0.95. The clamp keeps a long frame from carrying it below the HP.
    _trailRate += (_currHPRate - _trailRate) * std::clamp(kTrailSpeed * frame, 0.0f, 1.0f);
    if (_trailRate - _currHPRate <= std::numeric_limits<float>::min())
        _trailRate = _currHPRate;
    _hpProgressTrail->SetFillAmount(_trailRate);
}

const Actor* FieldUI_HPBar::Target() const
{
    return _target.Get();
}

// The widget must be showing, hold this actor and match its world id, so neither an idle bar nor
// one from an earlier life counts.
bool FieldUI_HPBar::Follows(const Actor& actor) const
{
    return IsShowing() && _target.Get() == &actor && _targetLife == actor.WorldID();
}
