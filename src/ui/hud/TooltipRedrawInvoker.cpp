/*
 * Works out a tooltip's size from its measured texts and picture and writes it to the target rect.
 */
#include "ui/hud/TooltipRedrawInvoker.h"

#include "engine/RectTransform.h"

#include <algorithm>

engine::Vector2 TooltipRedrawInvoker::SizeFor(eTooltipType type, engine::Vector2 description,
                                              engine::Vector2 title, engine::Vector2 item, bool useButton)
{
    // With a description 200 high, a title of 50 and a button, this is 350, and the layouts that
    // use it come out 490 high.
    const float texts = description.y + title.y + (useButton ? ButtonHeight : 0.0f);
    // Title and picture share a row, so their widths add up: a description of 300 against 200 + 80
    // gives 300, and a final width of 420. The picture's height is not used.
    const float fit = std::max(description.x, title.x + item.x);
    switch (type)
    {
    case eTooltipType::Notification:
        return {940.0f, 600.0f};
    case eTooltipType::DescriptionUpward:
    case eTooltipType::DescriptionDownward:
        return {450.0f, texts + 140.0f};
    case eTooltipType::ImageDescriptionLeftTop:
    case eTooltipType::ImageDescriptionRightTop:
    case eTooltipType::ImageDescriptionLeftBottom:
    case eTooltipType::ImageDescriptionRightBottom:
        return {fit + GapBetweenTextAndRectEnd, texts + 140.0f};
    default:
        return {};
    }
}

void TooltipRedrawInvoker::Invoke(engine::Vector2 description, engine::Vector2 title, engine::Vector2 item,
                                  bool useButton) const
{
    _targetRect->SetSizeDelta(SizeFor(TooltipType, description, title, item, useButton));
}
