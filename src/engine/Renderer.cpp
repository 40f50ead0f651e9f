#include "engine/Renderer.h"

#include "engine/Animator.h"

namespace engine
{

int Renderer::PropertyToID(std::string_view name)
{
    // One id scheme for every named parameter of the engine.
    return Animator::StringToHash(name);
}

Color Renderer::GetColor(int propertyId) const
{
    auto it = colors_.find(propertyId);
    return it == colors_.end() ? Color::black() : it->second;
}

} // namespace engine
