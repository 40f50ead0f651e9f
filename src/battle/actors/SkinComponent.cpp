/*
 * Drives an actor's tint, vertical squash and sorting order through its skeleton's renderer and
 * its transform. BlinkSkins starts tint and squash together, and OnUpdate then advances each on
 * its own clock, so a blink of 0.1 seconds ends before the squash of 0.2. SetOriginTintColor
 * chooses the colour that comes back when a blink ends or is reset.
 */
#include "battle/actors/SkinComponent.h"

#include "battle/actors/Actor.h"
#include "core/Utility.h"
#include "data/loader/DataManager.h"
#include "data/MonsterTable.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

SkinComponent::SkinComponent(Actor& owner)
    : BaseComponent(owner, eComponent::SkinComponent), _darkColor_ID(engine::Renderer::PropertyToID("_Black"))
{
    // Without a skeleton both references stay empty, and the tint, order and skin calls then
    // change nothing on screen.
    if (auto* skeleton = owner.GetComponentInChildren<engine::SkeletonAnimation>(true))
    {
        _skeletonAnimation = skeleton;
        _meshRenderer = skeleton->GetComponent<engine::Renderer>();
    }
    const engine::Vector3 position = owner.transform().position();
    SetLayerOrder(position.x, position.y);
}

void SkinComponent::BlinkSkins(engine::Color color, float duration)
{
    // Keeping the first blink's clock lets it end on time even when hits keep coming.
    if (_isblinking)
        return;
    _elpasedBlinkingTime = 0.0f;
    _requiredWaitTimeToAbortBlink = duration;
    _darkColor_property_For_Blink = color;
    DoBlinkSkins(color);
    _isblinking = true;
    _evaluateScaleElapsedTime = 0.0f;
}

void SkinComponent::DoBlinkSkins(engine::Color color)
{
    if (engine::Renderer* renderer = _meshRenderer.Get())
        renderer->SetColor(_darkColor_ID, color);
}

void SkinComponent::AbortSkinBlinking(float delta)
{
    // With a duration of 0.1 and steps of 0.04 the sums are 0.04, 0.08 and 0.12, so the third step
    // restores the tint.
    _elpasedBlinkingTime += delta;
    if (_elpasedBlinkingTime < _requiredWaitTimeToAbortBlink)
        return;
    _isblinking = false;
    _elpasedBlinkingTime = 0.0f;
    _requiredWaitTimeToAbortBlink = 0.0f;
    DoBlinkSkins(_darkColor_property_origin);
}

void SkinComponent::EvaluateTranslateScaleY(float delta)
{
    // The test comes before the addition, so the last step lands past the end: 0.19 + 0.02 gives
    // 0.21 and asks the curve at 1.05. The curve is thus played to its end before the squash
    // stops.
    if (_evaluateScaleElapsedTime > SquashTime)
        return;
    _evaluateScaleElapsedTime += delta;
    engine::Transform& transform = _owner->transform();
    engine::Vector3 scale = transform.localScale();
    scale.y = _owner->GetHitTranslateCurve().Evaluate(_evaluateScaleElapsedTime / SquashTime);
    transform.SetLocalScale(scale);
}

void SkinComponent::SetOriginTintColor()
{
    // Without a monster row the base tint stays as it was and is written again.
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    if (const Data::MonsterData* row = monsters ? monsters->Item(_owner->Index()) : nullptr)
        _darkColor_property_origin = row->InitColor;
    DoBlinkSkins(_darkColor_property_origin);
}

void SkinComponent::SetLayerOrder(float /*x*/, float y)
{
    _prevPositionY = y;
    if (engine::Renderer* renderer = _meshRenderer.Get())
        renderer->sortingOrder = Utility::GetLayerOrder(y);
}

void SkinComponent::SetSkin(const std::string& name)
{
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (name.empty() || !skeleton)
        return;
    // Slots keep their old attachments after a skin change until the setup pose is applied.
    if (skeleton->SetSkin(name))
        skeleton->SetSlotsToSetupPose();
}

void SkinComponent::OnReset()
{
    if (!_isblinking)
        return;
    _isblinking = false;
    DoBlinkSkins(_darkColor_property_origin);
    _elpasedBlinkingTime = 0.0f;
    _requiredWaitTimeToAbortBlink = 0.0f;
    // Only y needs undoing after a squash; x is carried over because its value also gives a
    // direction, which the knock-back reads.
    engine::Transform& transform = _owner->transform();
    transform.SetLocalScale({transform.localScale().x, 1.0f, 1.0f});
    _evaluateScaleElapsedTime = 0.3f;
}

void SkinComponent::OnUpdate(float delta)
{
    EvaluateTranslateScaleY(delta);
    const engine::Vector3 position = _owner->transform().position();
    if (position.y != _prevPositionY)
        SetLayerOrder(position.x, position.y);
    if (_isblinking)
        AbortSkinBlinking(delta);
}
