#pragma once

#include "engine/Rect.h"

namespace engine::ui
{

class Canvas;

// A component that clips the graphics below it (RectMask2D, Mask) to a screen rectangle.
class IClipper
{
public:
    virtual bool IsClipping() const = 0;
    virtual Rect ScreenClipRect(const Canvas& canvas) const = 0;

protected:
    ~IClipper() = default;
};

} // namespace engine::ui
