#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

// The look of one screen transition. Until the transitions are drawn for real, each one is the
// colour it covers the screen with.
class ScreenTransitionEffect : public engine::Component
{
public:
    engine::Color color = engine::Color::black();
};
