#include "battle/presentation/Background.h"

#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

void Background::SetDynamicOrders()
{
    engine::Transform* props = DynamicSystemLayerContainer();
    if (!props)
        return;
    for (engine::Renderer* renderer : props->gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = Utility::GetLayerOrder(renderer->transform().position().y);
}
