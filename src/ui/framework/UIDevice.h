#pragma once

#include "engine/Rect.h"

// The device the screens fit: the screen is the game area of the window (engine::Input's size),
// the safe area that rectangle less the device's inset (engine::Input's: a notch, a rounded
// corner, a test's fake device).
class UIDevice
{
public:
    static int ScreenWidth();
    static int ScreenHeight();
    // Pixels, origin bottom left.
    static engine::Rect SafeArea();
    static bool IsLandscape() { return ScreenWidth() > ScreenHeight(); }
};
