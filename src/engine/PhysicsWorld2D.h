#pragma once

#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class b2CircleShape;
class b2PolygonShape;
class b2Shape;
class b2World;

namespace engine
{

class Collider2D;

// The engine's 2D physics world on Box2D: one body per enabled collider, all sensors, moved to
// their transforms before every step and query. Trigger contacts found in a step are sent after it.
class PhysicsWorld2D
{
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    // One fixed step: sync, step, then the trigger hooks.
    void Step();
    // `shape` is made by MakeBox or MakeCircle; `position` is in world units.
    int Overlap(const b2Shape& shape, Vector2 position, float angleRadians, std::span<Collider2D*> results,
                int layerMask);

    // Box2D lengths per world unit. Box2D files a body in its tree again each time it leaves its
    // box grown by a fixed margin; at this scale the margin spans a step or two of the game's
    // motion. A power of two, so scaling loses no bits.
    static constexpr float kBox2DPerUnit = 1.0f / 4.0f;
    // Shapes in Box2D units from world-unit sizes, kept from vanishing when a size is zero.
    static void MakeBox(b2PolygonShape& box, Vector2 halfExtents);
    static void MakeCircle(b2CircleShape& circle, float radius);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool IsIgnored(int a, int b) const;

private:
    // One trigger contact beginning or ending; `a` is the collider made first.
    struct ContactEvent
    {
        bool enter;
        bool dropped;
        std::uint64_t idA;
        std::uint64_t idB;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };
    class Listener;

    void Sync();
    void SyncOne(Collider2D& collider);
    void Dispatch();
    static void Send(Collider2D& self, Collider2D& other, bool enter);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Collider2D*> colliders_; // in creation order
    std::vector<ContactEvent> pending_;
    std::vector<ContactEvent> dispatching_;
    std::vector<Collider2D*> overlapFound_;
    std::array<std::uint32_t, 32> ignore_{}; // bit b of ignore_[a]: layers a and b do not touch
};

} // namespace engine
