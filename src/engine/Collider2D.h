#pragma once

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <memory>

class b2Shape;

namespace engine
{

class PhysicsWorld2D;

// A 2D collider: an area of its object that overlap queries find and that reports trigger
// contacts (OnTriggerEnter2D/Exit2D) to the components of both objects when either is a trigger.
// It follows its object's transform; there is no collision response.
class Collider2D : public Behaviour
{
public:
    ~Collider2D() override;

    bool isTrigger = false;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // World-space box around the collider as it stands now.
    Bounds bounds() const;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeDirty() { shapeDirty_ = true; }

    // The shape in the body's frame (world scale applied, no offset), built into `shape` (made on
    // first use and kept, so re-enabling a pooled collider allocates nothing).
    virtual void BuildShape(std::unique_ptr<b2Shape>& shape) const = 0;
    // Half extents of the shape before rotation, in world scale.
    virtual Vector2 LocalExtents() const = 0;

private:
    friend class PhysicsWorld2D;

    Vector2 offset_;
    bool inWorld_ = false;
    bool shapeDirty_ = true;
    Vector2 builtScale_;          // the scale the shape was built for
    bool builtAsTrigger_ = false; // isTrigger as it was when the shape was built
    std::unique_ptr<b2Shape> shape_;
    // Where the shape was last put, in world units and in Box2D's; an unchanged pose is not set
    // again. `moved_`: put or rebuilt since the last step looked at its contacts.
    Vector2 placedAt_;
    float placedAngle_ = 0.0f;
    b2Transform placed_{};
    b2AABB box_{};
    bool moved_ = false;
    // The transform's pose count and the offset when last placed: both unchanged, it stays put.
    std::uint32_t placedPose_ = 0;
    Vector2 placedOffset_;
    bool placedKnown_ = false;
    // The z angle of the rotation `angleOf_`, kept so it is not worked out every step.
    Quaternion angleOf_;
    float angle_ = 0.0f;
    bool angleKnown_ = false;
};

} // namespace engine
