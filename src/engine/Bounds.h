#pragma once

#include "engine/Vector3.h"

namespace engine
{

// An axis-aligned box in world space.
struct Bounds
{
    Vector3 center;
    Vector3 extents; // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

} // namespace engine
