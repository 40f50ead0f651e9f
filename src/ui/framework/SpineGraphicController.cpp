/*
 * Puts a portrait under a holder rectangle, plays animations on its track 0, and moves, sizes or
 * shows it through that holder. The constructor remembers the holder and the parent it has then,
 * so SetParent can lend the holder out and ResetParent can bring it back. The objects are fetched
 * from their references and tested at each use, and a call whose object is absent does nothing. A
 * one-shot animation raises a pending flag, which its completion callback consumes to go back to
 * idle.
 */
#include "ui/framework/SpineGraphicController.h"

#include "core/AddressablesSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <cmath>

namespace
{
SpineGraphicController::PortraitSource& Source()
{
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialised.
    static SpineGraphicController::PortraitSource source;
    return source;
}
} // namespace

void SpineGraphicController::SetPortraitSource(PortraitSource source)
{
    Source() = std::move(source);
}

engine::SkeletonAnimation* SpineGraphicController::FindPortrait(const std::string& key)
{
    // A source that is set answers alone: when it returns null, the loaded figures are not tried.
    if (Source())
        return Source()(key);
    engine::GameObject* figure = AddressablesSystem::GetSpineGraphic(key);
    return figure ? figure->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

SpineGraphicController::SpineGraphicController(const std::string& key, engine::RectTransform& graphicParent)
    : SpineGraphicController(FindPortrait(key), graphicParent)
{
}

SpineGraphicController::SpineGraphicController(engine::SkeletonAnimation* portrait,
                                               engine::RectTransform& graphicParent)
    : _graphicParent(&graphicParent.gameObject())
{
    // Recorded here because SetParent overwrites the holder's parent later. A holder without a
    // parent leaves this unset, and ResetParent then does nothing.
    if (engine::Transform* parent = graphicParent.parent())
        _layoutParent = &parent->gameObject();
    if (!portrait)
        return;
    _targetGraphic = portrait;
    portrait->transform().SetParent(&graphicParent, false);
    portrait->transform().SetLocalPosition({0, 0, 0});
}

engine::RectTransform* SpineGraphicController::GraphicTransform() const
{
    engine::GameObject* holder = _graphicParent.Get();
    return holder ? dynamic_cast<engine::RectTransform*>(&holder->transform()) : nullptr;
}

engine::SkeletonAnimation* SpineGraphicController::targetGraphic() const
{
    return _targetGraphic.Get();
}

void SpineGraphicController::PlayAnimation(const std::string& animationName, bool isLoop)
{
    engine::SkeletonAnimation* graphic = _targetGraphic.Get();
    if (!graphic)
        return;
    // Stored on each request that finds a graphic, even when the animation begins at once, whereas
    // the starting name is stored only when it could not begin.
    _startingLoop = isLoop;
    engine::SkeletonAnimation::TrackEntry* entry = graphic->SetAnimation(0, animationName, isLoop);
    if (!entry)
    {
        // Not set up yet: it starts with this one.
        _startingAnimation = animationName;
        return;
    }
    if (!isLoop)
    {
        _completionPending = true;
        entry->Complete.Add([this](engine::SkeletonAnimation::TrackEntry&) { OnComplete(); });
    }
}

void SpineGraphicController::OnComplete()
{
    if (!_completionPending)
        return;
    // Lowered before idle begins, so one request leads to one return to idle even if the
    // completion is raised again.
    _completionPending = false;
    if (engine::SkeletonAnimation* graphic = _targetGraphic.Get())
        graphic->SetAnimation(0, "idle", true);
}

void SpineGraphicController::ResetAnimation()
{
    // Lowered before the track is cleared, so a late completion cannot start idle on a track that
    // was just emptied.
    _completionPending = false;
    if (engine::SkeletonAnimation* graphic = _targetGraphic.Get())
        graphic->ClearTrack(0);
}

void SpineGraphicController::MatchRectTransform()
{
    engine::SkeletonAnimation* graphic = _targetGraphic.Get();
    engine::RectTransform* holder = GraphicTransform();
    if (!graphic || !holder)
        return;
    // The size comes from the sprite renderer on the graphic's own object; without one the holder
    // keeps its size.
    const auto* body = graphic->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!body)
        return;
    const engine::Vector3 scale = graphic->transform().localScale();
    // Absolute values keep a mirrored portrait's size positive: a 200 by 300 figure at scale
    // (-0.5, 0.5) gives 100 by 150.
    holder->SetSizeDelta({body->size.x * std::abs(scale.x), body->size.y * std::abs(scale.y)});
}

void SpineGraphicController::Active(bool isActive)
{
    if (engine::GameObject* holder = _graphicParent.Get())
        holder->SetActive(isActive);
}

void SpineGraphicController::SetAnchor(engine::Vector2 anchorMin, engine::Vector2 anchorMax)
{
    if (engine::RectTransform* rect = GraphicTransform())
    {
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
    }
}

void SpineGraphicController::SetParent(engine::Transform& parent)
{
    if (engine::GameObject* holder = _graphicParent.Get())
        holder->transform().SetParent(&parent, true);
}

void SpineGraphicController::ResetParent()
{
    engine::GameObject* holder = _graphicParent.Get();
    engine::GameObject* container = _layoutParent.Get();
    if (holder && container)
        holder->transform().SetParent(&container->transform(), true);
}
