#pragma once

#include "engine/Collider2D.h"

namespace engine
{

// A circle collider; the larger of the object's x and y scales scales its radius.
class CircleCollider2D : public Collider2D
{
public:
    float radius() const { return radius_; }
    void SetRadius(float radius)
    {
        radius_ = radius;
        MarkShapeDirty();
    }

protected:
    void BuildShape(std::unique_ptr<b2Shape>& shape) const override;
    Vector2 LocalExtents() const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
