#pragma once

namespace engine
{
class Transform;
}

// The tooltip overlay, as the player model opens it beside a screen element.
class TooltipLink
{
public:
    // The overlay's layouts, by the side the text box takes.
    enum class eTooltipType : int
    {
        Notification = 0,
        DescriptionUpward = 1,
        DescriptionDownward = 2,
        ImageDescriptionLeftTop = 3,
        ImageDescriptionRightTop = 4,
        ImageDescriptionLeftBottom = 5,
        ImageDescriptionRightBottom = 6,
    };

    virtual ~TooltipLink() = default;

    // The tooltip without a title: the localised text of `localizingKey` in `layout` at `anchor`.
    virtual void ShowTooltipWithoutTitle(eTooltipType layout, int localizingKey,
                                         const engine::Transform& anchor) = 0;
};
