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

constexpr bool IsVertical(SliderDirection d)
{
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}

// Grows from the right or from the top.
constexpr bool IsReversed(SliderDirection d)
{
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

} // namespace engine::ui
