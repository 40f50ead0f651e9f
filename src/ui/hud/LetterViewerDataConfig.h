#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

// The look and timing of one kind of text-only notice.
struct LetterViewerDataConfig
{
    int LocalizingIndex = 0;
    float WaitTimeBeforeDisappear = 0.6f;
    float ColorLerpTime = 0.2f;
    engine::Vector2 TargetAnchoredPosition{0.0f, 30.0f};
    engine::Color TextTargetColor = engine::Color::white();
    engine::Color LayoutTargetColor = engine::Color::white();

    // Only a config that shows a key takes another (the flexible one starts at key 1).
    void LocalizingKeyChange(int key)
    {
        if (LocalizingIndex > 0)
            LocalizingIndex = key;
    }
};
