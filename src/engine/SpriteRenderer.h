#pragma once

#include "engine/Renderer.h"
#include "engine/Vector2.h"

#include <string>

namespace engine
{

// A sprite: its picture's address, tint, flip and size. Until art exists the renderer draws a
// rectangle of this size and colour.
class SpriteRenderer : public Renderer
{
public:
    DrawRole drawRole() const override { return DrawRole::Sprite; }
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    Vector2 size{1.0f, 1.0f};
};

} // namespace engine
