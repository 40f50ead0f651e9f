#pragma once

#include "engine/Rect.h"

// The device the screens fit: the screen is the game area of the window (engine::Input's size),
// the safe area that rectangle less a configurable inset in pixels (a notch, a rounded corner,
// a test's fake device).
class UIDevice
{
public:
    struct Inset
    {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    static int ScreenWidth();
    static int ScreenHeight();
    // Pixels, origin bottom left.
    static engine::Rect SafeArea();
    static void SetInset(Inset inset);
    static Inset inset();
    static bool IsLandscape() { return ScreenWidth() > ScreenHeight(); }
};
