#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <vector>

namespace engine
{
class Renderer;
}

// One 36-unit segment of a stage background, made of three child groups of layers: the static
// scenery, the props that are drawn in order of their height, and the layers always on top.
class Background : public engine::Behaviour
{
public:
    // Every renderer of the props (hidden ones included) draws by its height: lower ones in front.
    void SetDynamicOrders();

    engine::Transform* TopOrderLayerContainer() const { return Container("TopOrderLayerContainer"); }
    engine::Transform* DynamicSystemLayerContainer() const
    {
        return Container("DynamicSystemLayerContainer");
    }
    engine::Transform* StaticLayerContainer() const { return Container("StaticLayerContainer"); }

private:
    // The renderers of the props, kept for the storage of the walk.
    std::vector<engine::Renderer*> _renderers;

    // The child group of that name; the segment template names them.
    engine::Transform* Container(std::string_view name) const { return transform().Find(name); }
};
