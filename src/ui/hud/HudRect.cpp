/*
 * Gets a node's rectangle by casting its transform; the component overload goes through its
 * object, so both fail with the same message.
 */
#include "ui/hud/HudRect.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <fmt/format.h>
#include <stdexcept>

engine::RectTransform& HudRect::Of(const engine::Component& component)
{
    return Of(component.gameObject());
}

engine::RectTransform& HudRect::Of(const engine::GameObject& object)
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform()))
        return *rect;
    // Callers get a reference and need no null check, but must expect this exception.
    throw std::runtime_error(fmt::format("'{}' is not a UI node (its template has no rect)", object.name()));
}
