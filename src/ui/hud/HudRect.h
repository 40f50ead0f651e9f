#pragma once

namespace engine
{
class Component;
class GameObject;
class RectTransform;
} // namespace engine

// The rectangle of a UI node: every HUD object is built from a template with a "rect", so one
// without it is a broken template and fails loudly with its name.
class HudRect
{
public:
    static engine::RectTransform& Of(const engine::Component& component);
    static engine::RectTransform& Of(const engine::GameObject& object);
};
