/*
 * Forwards each query to engine::Input and keeps no copy of the answers.
 */
#include "ui/framework/UIDevice.h"

#include "engine/Input.h"

int UIDevice::ScreenWidth()
{
    return engine::Input::screenWidth();
}

int UIDevice::ScreenHeight()
{
    return engine::Input::screenHeight();
}

engine::Rect UIDevice::SafeArea()
{
    return engine::Input::safeArea();
}
