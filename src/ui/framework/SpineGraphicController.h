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
    // The portrait object of a key, made once by the content loader; none while there is no such
    // portrait.
    using PortraitSource = std::function<engine::SkeletonAnimation*(const std::string& key)>;
    static void SetPortraitSource(PortraitSource source);

    SpineGraphicController(const std::string& key, engine::RectTransform& graphicParent);

    void PlayAnimation(const std::string& animationName, bool isLoop);
    void ResetAnimation();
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
