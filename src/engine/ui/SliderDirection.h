#pragma once

namespace engine::ui
{

// Which way a slider or scrollbar grows.
enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

} // namespace engine::ui
