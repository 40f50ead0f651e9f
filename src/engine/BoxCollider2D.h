#pragma once

#include "engine/Collider2D.h"

namespace engine
{

// A rectangle collider of a given size (before the object's scale).
class BoxCollider2D : public Collider2D
{
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size)
    {
        size_ = size;
        MarkShapeDirty();
    }

protected:
    void BuildShape(std::unique_ptr<b2Shape>& shape) const override;
    Vector2 LocalExtents() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

} // namespace engine
