#include "ui/framework/UIDevice.h"

#include "engine/Input.h"

#include <algorithm>

namespace
{
UIDevice::Inset current;
}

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
    const float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    const float x = std::clamp(current.left, 0.0f, w), y = std::clamp(current.bottom, 0.0f, h);
    return {x, y, std::max(0.0f, w - x - current.right), std::max(0.0f, h - y - current.top)};
}

void UIDevice::SetInset(Inset inset)
{
    current = inset;
}

UIDevice::Inset UIDevice::inset()
{
    return current;
}
