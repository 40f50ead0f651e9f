/*
 * Keeps one process-wide list of component types, so that a type can be looked up by name or from
 * a live component, and its fields set or read as JSON. Registering puts an entry without fields
 * in the list, and the chained builder calls then fill that same entry in place. Lookups scan the
 * list from the front and return pointers into it, or null when nothing matches, so types must be
 * registered before they are looked up.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/UIComponents.h"

#include <algorithm>
#include <deque>

namespace engine
{

namespace
{
// Built on the first call, so a registration made early in start-up already finds the list in
// place.
std::deque<ComponentRegistry::Type>& Types()
{
    static std::deque<ComponentRegistry::Type> types; // deque: references stay valid on insert
    return types;
}
} // namespace

// Matches the exact text, case included. The pointer goes into the fields vector: adding a field
// or registering the type again invalidates it.
const ComponentRegistry::Field* ComponentRegistry::Type::FindField(std::string_view field) const
{
    for (const auto& f : fields)
        if (f.name == field)
            return &f;
    return nullptr;
}

// Names are unique here, but one class may be listed under several names.
ComponentRegistry::Type& ComponentRegistry::Insert(Type type)
{
    auto& types = Types();
    for (auto& existing : types)
    {
        if (existing.name == type.name)
        {
            // Overwrites in place: registering "Animator" twice leaves one entry in its old
            // position. Pointers to the Type stay valid, but its old fields are gone until the
            // builder chain adds the new ones.
            existing = std::move(type);
            return existing;
        }
    }
    types.push_back(std::move(type));
    // The builder appends fields through this reference, so it must refer to the stored entry, not
    // to the moved-from parameter.
    return types.back();
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name)
{
    for (const auto& t : Types())
        if (t.name == name)
            return &t;
    return nullptr;
}

const ComponentRegistry::Type* ComponentRegistry::FindFor(const Component& component)
{
    // The dynamic type, compared exactly: a class derived from a registered one is not found
    // through its base. If a class has two names, the earlier entry wins.
    const std::type_index wanted(typeid(component));
    for (const auto& t : Types())
        if (t.type == wanted)
            return &t;
    return nullptr;
}

void ComponentRegistry::RegisterEngineComponents()
{
    // Offset and size go through their setters, so loading a value runs the same code as a call to
    // the setter; isTrigger is stored directly.
    Register<BoxCollider2D>("BoxCollider2D")
        .Field("isTrigger", &BoxCollider2D::isTrigger)
        .Property("offset", &BoxCollider2D::offset, &BoxCollider2D::SetOffset)
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
    Register<CircleCollider2D>("CircleCollider2D")
        .Field("isTrigger", &CircleCollider2D::isTrigger)
        .Property("offset", &CircleCollider2D::offset, &CircleCollider2D::SetOffset)
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    Register<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("size", &SpriteRenderer::size)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName);
    // The name differs from the class here: FindFor gives this entry only for a component that is
    // exactly a Renderer.
    Register<Renderer>("MeshRenderer")
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sortingLayerName", &Renderer::sortingLayerName);
    Register<Animator>("Animator")
        .Field("speed", &Animator::speed)
        .Property("states", &Animator::states, &Animator::SetStates)
        .Property("transitions", &Animator::transitions, &Animator::SetTransitions)
        .Field("unscaledTime", &Animator::unscaledTime);
    Register<SkeletonAnimation>("SkeletonAnimation")
        .Field("animations", &SkeletonAnimation::animations)
        .Field("skins", &SkeletonAnimation::skins)
        .Field("figure", &SkeletonAnimation::figure)
        .Field("skinTints", &SkeletonAnimation::skinTints)
        .Field("timeScale", &SkeletonAnimation::timeScale);
    Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("priority", &AudioSource::priority)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("panStereo", &AudioSource::panStereo)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
    Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed);
    Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("sortingOrder", &TrailRenderer::sortingOrder)
        .Field("sortingLayerName", &TrailRenderer::sortingLayerName);
    // Runs last, so a name registered here that is already used above would replace that entry.
    ui::UIComponents::Register();
}

} // namespace engine
