#pragma once

#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>

namespace Data
{
struct UIMaskData;
}
namespace engine::ui
{
class Image;
class InverseMask;
} // namespace engine::ui
class ButtonEventHooker;

// The tutorial highlight: the screen goes dark but for a hole over one element, a hand points at
// it, and only the hole takes a tap, which reaches the element and then the step's callback.
class UGuideUI final : public UBaseSubUI
{
public:
    // Where the pointing hand's fingertip is in its picture, from its centre (of its width and
    // height, up), and how far into the target it reaches (of the hand's height, at most half the
    // target's).
    static constexpr float kFingertipAcross = -0.16f;
    static constexpr float kFingertipUp = 0.47f;
    static constexpr float kFingertipInside = 0.3f;

    void InitReference() override;
    // Arms the overlay on the element of the mask row; false (nothing changed) when the table has
    // no such row or the element is not there.
    bool SetMask(std::int64_t mask, std::function<void()> guideAction);
    bool SetMask(const Data::UIMaskData& row, std::function<void()> guideAction);
    void Enable() override;
    void Disable() override;

    engine::RectTransform* HandTarget() const { return _handTargetRect.Get(); }

protected:
    void LateUpdate() override;

private:
    engine::RectTransform* FindTarget(const std::string& path) const;
    void PlaceHand();

    engine::ui::Image* _handImage = nullptr;
    engine::ui::InverseMask* _uiMask = nullptr;
    engine::ui::Image* _maskImage = nullptr;
    ButtonEventHooker* _eventHooker = nullptr;
    engine::Ref<engine::RectTransform> _handTargetRect;
    bool _follow = false;
};
