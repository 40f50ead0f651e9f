#pragma once

// The tooltip layouts; the overlay's children carry these names.
enum class eTooltipType
{
    Notification = 0,
    DescriptionUpward = 1,
    DescriptionDownward = 2,
    ImageDescriptionLeftTop = 3,
    ImageDescriptionRightTop = 4,
    ImageDescriptionLeftBottom = 5,
    ImageDescriptionRightBottom = 6,
    PassiveTooltip = 7,
    LevelUnlockTooltip = 8,
    End = 9,
};
