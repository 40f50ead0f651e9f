#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"

#include <string>

namespace engine::ui
{

// A bar whose handle covers `size` of the track and sits at `value` (0..1); dragging the handle
// or pressing the track moves it.
class Scrollbar : public Selectable
{
public:
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* handleRect() const { return Resolve(handleRectPath_, handleRect_); }
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

protected:
    void Pressed(PointerEventData& data) override;
    void Dragged(PointerEventData& data) override;
    unsigned ExtraPointerEvents() const override;
    void RefreshVisuals() override;

private:
    friend class UIComponents;
    void UpdateVisuals();
    bool TrackPoint(const PointerEventData& data, float& along, float& length) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::string handleRectPath_;
    mutable Ref<RectTransform> handleRect_;
    float grabOffset_ = 0.0f; // pointer minus handle centre along the track at the press
};

} // namespace engine::ui
