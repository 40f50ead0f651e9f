/*
 * Enters colliders into the physics world while they are enabled, and works out their shapes and
 * bounds. LocalExtents applies the object's scale, and both BuildShape and bounds() start from it,
 * so the shape and the box agree on size.
 */
#include "engine/Collider2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/PhysicsWorld2D.h"
#include "engine/Transform.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine
{

namespace
{
// A mirrored object has a negative scale; the sign is dropped because half extents must not be
// negative.
Vector2 AbsScale(const Transform& t)
{
    const Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}
} // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::SetOffset(Vector2 offset)
{
    offset_ = offset;
}

void Collider2D::OnEnable()
{
    Engine::Current().physics().Add(*this);
}

void Collider2D::OnDisable()
{
    Engine::Current().physics().Remove(*this);
}

Bounds Collider2D::bounds() const
{
    const Transform& t = transform();
    const Vector3 centre = t.TransformPoint(Vector3(offset_));
    const Vector2 e = LocalExtents();
    const float angle = t.rotation().eulerAngles().z * 3.14159265358979f / 180.0f;
    const float c = std::fabs(std::cos(angle));
    const float s = std::fabs(std::sin(angle));
    // The box that encloses the rotated extents: 2 by 1 turned by 90 degrees gives 1 by 2. z is
    // left flat.
    return {centre, {e.x * c + e.y * s, e.x * s + e.y * c, 0.0f}};
}

void BoxCollider2D::BuildShape(std::unique_ptr<b2Shape>& shape) const
{
    if (!shape)
        shape = std::make_unique<b2PolygonShape>();
    PhysicsWorld2D::MakeBox(static_cast<b2PolygonShape&>(*shape), LocalExtents());
}

Vector2 BoxCollider2D::LocalExtents() const
{
    const Vector2 scale = AbsScale(transform());
    return {size().x * scale.x * 0.5f, size().y * scale.y * 0.5f};
}

void CircleCollider2D::BuildShape(std::unique_ptr<b2Shape>& shape) const
{
    if (!shape)
        shape = std::make_unique<b2CircleShape>();
    // Either component would do, as both hold the scaled radius.
    PhysicsWorld2D::MakeCircle(static_cast<b2CircleShape&>(*shape), LocalExtents().x);
}

Vector2 CircleCollider2D::LocalExtents() const
{
    const Vector2 scale = AbsScale(transform());
    const float r = radius() * std::max(scale.x, scale.y);
    return {r, r};
}

} // namespace engine
