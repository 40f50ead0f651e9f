#pragma once

#include "engine/LayerMask.h"
#include "engine/Vector2.h"

#include <span>

namespace engine
{

class Collider2D;

// Overlap queries of the 2D physics world. Results are written into the caller's buffer in the
// order the colliders were created (so runs repeat) and the count is returned; colliders beyond
// the buffer's size are left out. Triggers are found too.
class Physics2D
{
public:
    // A box centred on `point` with full `size`, rotated by `angle` degrees.
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                                  int layerMask = LayerMask::Everything);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = LayerMask::Everything);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::Everything);

    // Layer pairs that never report contacts to each other (queries still find them).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

} // namespace engine
