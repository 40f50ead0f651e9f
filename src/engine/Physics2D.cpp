/*
 * Static front for the current engine's physics world: each query builds a temporary Box2D shape
 * and passes it to Overlap, and the layer calls are forwarded unchanged.
 */
#include "engine/Physics2D.h"

#include "engine/Engine.h"
#include "engine/PhysicsWorld2D.h"

#include <array>
#include <box2d/box2d.h>

namespace engine
{

namespace
{
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                                  int layerMask)
{
    b2PolygonShape box;
    // MakeBox takes half extents, so a size of 2 by 1 becomes 1 by 0.5.
    PhysicsWorld2D::MakeBox(box, {size.x * 0.5f, size.y * 0.5f});
    return Engine::Current().physics().Overlap(box, point, angle * kDegToRad, results, layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask)
{
    b2CircleShape circle;
    PhysicsWorld2D::MakeCircle(circle, radius);
    return Engine::Current().physics().Overlap(circle, point, 0.0f, results, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask)
{
    std::array<Collider2D*, 1> one{};
    // A point is queried as a tiny circle. The buffer holds one entry, so where colliders overlap,
    // the one created first is returned.
    return OverlapCircleNonAlloc(point, 1e-4f, one, layerMask) ? one[0] : nullptr;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    Engine::Current().physics().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB)
{
    return Engine::Current().physics().IsIgnored(layerA, layerB);
}

} // namespace engine
