#pragma once

#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <array>
#include <box2d/b2_collision.h>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class b2CircleShape;
class b2PolygonShape;
class b2Shape;

namespace engine
{

class Collider2D;

// The engine's 2D physics world: every enabled collider a Box2D shape placed at its transform
// before every step and query, tested for overlap by Box2D. There are only ever a few dozen
// colliders and no collision response, so the pairs are looked at directly instead of through
// Box2D's world and tree, which filed a moving collider again at nearly every step. Trigger
// contacts found in a step are sent after it.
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

    // Box2D lengths per world unit: Box2D's tolerances are made for objects of about a metre. A
    // power of two, so scaling loses no bits.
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
    // Two colliders touching; `a` is the one made first.
    struct Contact
    {
        Collider2D* a;
        Collider2D* b;
    };

    void Sync();
    void SyncOne(Collider2D& collider);
    bool MayTouch(const Collider2D& a, const Collider2D& b) const;
    static bool Touching(const Collider2D& a, const Collider2D& b);
    void Record(Collider2D* a, Collider2D* b, bool enter);
    void EndContactsOf(const Collider2D& collider);
    void UpdateContacts();
    void Dispatch();
    static void Send(Collider2D& self, Collider2D& other, bool enter);

    // Where a collider stands for the pair search, kept beside colliders_ by index.
    struct Placement
    {
        b2AABB box;
        bool moved;
        bool trigger;
    };

    std::vector<Collider2D*> colliders_; // in creation order
    std::vector<Placement> placements_;
    std::vector<Contact> contacts_; // the pairs touching now
    std::vector<ContactEvent> pending_;
    std::vector<ContactEvent> dispatching_;
    std::vector<Collider2D*> overlapFound_;
    std::array<std::uint32_t, 32> ignore_{}; // bit b of ignore_[a]: layers a and b do not touch
};

} // namespace engine
