#pragma once

#include "engine/Vector2.h"
#include "ui/hud/eTooltipType.h"

namespace engine
{
class RectTransform;
}

// Sizes a tooltip layout to its texts by the layout's rule.
class TooltipRedrawInvoker
{
public:
    static constexpr float GapBetweenTextAndRectEnd = 120.0f;
    static constexpr float ButtonHeight = 100.0f;

    TooltipRedrawInvoker(eTooltipType type, engine::RectTransform& target)
        : TooltipType(type), _targetRect(&target)
    {
    }

    // The size the rule gives for these measures.
    static engine::Vector2 SizeFor(eTooltipType type, engine::Vector2 description, engine::Vector2 title,
                                   engine::Vector2 item, bool useButton);
    void Invoke(engine::Vector2 description, engine::Vector2 title, engine::Vector2 item,
                bool useButton) const;

    eTooltipType TooltipType;

private:
    engine::RectTransform* _targetRect;
};
