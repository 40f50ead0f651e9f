#pragma once

#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <functional>
#include <string>

namespace engine
{
class GameObject;
class RectTransform;
class SkeletonAnimation;
class Transform;
} // namespace engine

// One shared animated portrait: its holder rectangle under the portrait container, lent to one
// screen at a time. A one-shot animation always returns to "idle" in a loop.
class SpineGraphicController
{
public:
    // The portrait object of a key; none while there is no such portrait. Unless set (tests), the
    // figures the content loader made at start-up.
    using PortraitSource = std::function<engine::SkeletonAnimation*(const std::string& key)>;
    static void SetPortraitSource(PortraitSource source);
    static engine::SkeletonAnimation* FindPortrait(const std::string& key);

    SpineGraphicController(const std::string& key, engine::RectTransform& graphicParent);
    // With the portrait already looked up.
    SpineGraphicController(engine::SkeletonAnimation* portrait, engine::RectTransform& graphicParent);

    void PlayAnimation(const std::string& animationName, bool isLoop);
    void ResetAnimation();
    // The holder takes the size of the portrait's figure (its drawn size at the portrait's scale).
    void MatchRectTransform();
    void Active(bool isActive);
    void SetAnchor(engine::Vector2 anchorMin, engine::Vector2 anchorMax);
    void SetParent(engine::Transform& parent);
    void ResetParent();

    engine::RectTransform* GraphicTransform() const;
    engine::SkeletonAnimation* targetGraphic() const;
    // The animation set to start when the graphic has not begun playing.
    const std::string& startingAnimation() const { return _startingAnimation; }
    bool startingLoop() const { return _startingLoop; }

private:
    void OnComplete();

    engine::Ref<engine::GameObject> _graphicParent;
    engine::Ref<engine::GameObject> _layoutParent;
    engine::Ref<engine::SkeletonAnimation> _targetGraphic;
    std::string _startingAnimation;
    bool _startingLoop = true;
    bool _completionPending = false;
};
