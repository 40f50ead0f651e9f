#pragma once

#include "ui/hud/eTooltipType.h"

#include <string>

namespace engine
{
class RectTransform;
}

// A tooltip kept ready by a screen: layout, keys, fade and button, item picture and anchor.
struct TooltipConfiguration
{
    TooltipConfiguration(eTooltipType type, int titleIdx, int descriptionIdx, bool requireFadeBackground,
                         bool useButton, std::string itemSprite, engine::RectTransform* anchor)
        : type(type), titleIdx(titleIdx), descriptionIdx(descriptionIdx),
          RequireFadeBackground(requireFadeBackground), UseButton(useButton), RectTransform(anchor),
          ItemSprite(std::move(itemSprite))
    {
    }

    eTooltipType type;
    int titleIdx;
    int descriptionIdx;
    bool RequireFadeBackground;
    bool UseButton;
    engine::RectTransform* RectTransform;
    std::string ItemSprite;
};
