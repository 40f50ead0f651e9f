#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine
{

// Something drawn: its sorting layer and order, and per-object shader colour properties (the
// renderer draws placeholder shapes; the properties tint them).
class Renderer : public Behaviour
{
public:
    static int PropertyToID(std::string_view name);

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    void SetColor(int propertyId, Color value) { colors_[propertyId] = value; }
    Color GetColor(int propertyId) const;
    bool HasColor(int propertyId) const { return colors_.contains(propertyId); }

private:
    std::unordered_map<int, Color> colors_;
};

} // namespace engine
