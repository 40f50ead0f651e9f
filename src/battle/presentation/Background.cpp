/*
 * Gives the props' renderers a sorting order computed from their height at the time of the call,
 * so props that move later need another call.
 */
#include "battle/presentation/Background.h"

#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

void Background::SetDynamicOrders()
{
    engine::Transform* props = DynamicSystemLayerContainer();
    if (!props)
        return;
    _renderers.clear();
    props->gameObject().CollectInChildren(_renderers, true);
    for (engine::Renderer* renderer : _renderers)
        renderer->sortingOrder = Utility::GetLayerOrder(renderer->transform().position().y);
}
