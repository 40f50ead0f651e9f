/*
 * Declares a bar-shaped input that turns pointer presses and drags into a number, sending both
 * through FollowPointer. The fill and handle rectangles are each held as a template path plus a
 * cached reference, and their getters go through UIBehaviour::Resolve. A live cached reference
 * wins over the path, so the path counts only until a rectangle has been found or set.
 */
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"

#include <string>

namespace engine::ui
{

// A value between min and max set by pressing or dragging along the bar; the fill rectangle
// stretches to the value and the handle sits at it.
class Slider : public Selectable
{
public:
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* fillRect() const { return Resolve(fillRectPath_, fillRect_); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return Resolve(handleRectPath_, handleRect_); }
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

protected:
    void Pressed(PointerEventData& data) override { FollowPointer(data); }
    void Dragged(PointerEventData& data) override { FollowPointer(data); }
    unsigned ExtraPointerEvents() const override;
    void RefreshVisuals() override;

private:
    // UIComponents takes pointers to the private limits, direction and paths; writing through
    // those runs no setter.
    friend class UIComponents;
    float Clamp(float v) const;
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::string fillRectPath_;
    // Mutable because the const getter stores its find here. A failed lookup stores null, so the
    // next call searches again.
    mutable Ref<RectTransform> fillRect_;
    std::string handleRectPath_;
    mutable Ref<RectTransform> handleRect_;
};

} // namespace engine::ui
