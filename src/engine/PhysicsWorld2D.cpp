#include "engine/PhysicsWorld2D.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <algorithm>
#include <bit>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kMinSize = 1e-4f; // world units

bool SameBits(const Quaternion& a, const Quaternion& b)
{
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

// As b2TestOverlap, with its tolerance taken as world lengths, so queries answer as unscaled.
bool Touch(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb)
{
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon * PhysicsWorld2D::kBox2DPerUnit;
}

// Box2D's box of a polygon placed without a turn, without its rotation of each corner. The corner
// sums are Box2D's but for the sign of a zero, which the skin added after them takes away, so the
// box is the very one Box2D makes.
void UnturnedBox(const b2PolygonShape& shape, b2Vec2 at, b2AABB& box)
{
    b2Vec2 lower = shape.m_vertices[0];
    b2Vec2 upper = lower;
    for (int i = 1; i < shape.m_count; ++i)
    {
        lower = b2Min(lower, shape.m_vertices[i]);
        upper = b2Max(upper, shape.m_vertices[i]);
    }
    const b2Vec2 r(shape.m_radius, shape.m_radius);
    box.lowerBound = (lower + at) - r;
    box.upperBound = (upper + at) + r;
}

// Boxes that meet, or come within the distance Box2D still counts as touching.
bool BoxesMeet(const b2AABB& a, const b2AABB& b)
{
    constexpr float kTouch = 10.0f * b2_epsilon;
    return a.lowerBound.x <= b.upperBound.x + kTouch && b.lowerBound.x <= a.upperBound.x + kTouch &&
           a.lowerBound.y <= b.upperBound.y + kTouch && b.lowerBound.y <= a.upperBound.y + kTouch;
}
} // namespace

PhysicsWorld2D::PhysicsWorld2D() = default;

PhysicsWorld2D::~PhysicsWorld2D()
{
    // Colliders outliving the world must not think they are in it.
    for (Collider2D* c : colliders_)
        c->inWorld_ = false;
}

void PhysicsWorld2D::Add(Collider2D& collider)
{
    if (collider.inWorld_)
        return;
    collider.inWorld_ = true;
    collider.shapeDirty_ = true;
    // Keep creation order: a re-enabled collider goes back to its place.
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), &collider,
                               [](const Collider2D* x, const Collider2D* y)
                               { return x->GetInstanceID() < y->GetInstanceID(); });
    colliders_.insert(at, &collider);
    SyncOne(collider);
}

void PhysicsWorld2D::Remove(Collider2D& collider)
{
    if (!collider.inWorld_)
        return;
    EndContactsOf(collider); // the others get their exit
    collider.inWorld_ = false;
    std::erase(colliders_, &collider);
}

bool PhysicsWorld2D::MayTouch(const Collider2D& a, const Collider2D& b) const
{
    if (&a.gameObject() == &b.gameObject())
        return false;
    // Two solid colliders touching is not a trigger contact; it need not be tracked.
    if (!a.builtAsTrigger_ && !b.builtAsTrigger_)
        return false;
    return !IsIgnored(a.gameObject().layer(), b.gameObject().layer());
}

// As Box2D's contacts test two sensors; queries use Touch, whose tolerance is scaled.
bool PhysicsWorld2D::Touching(const Collider2D& a, const Collider2D& b)
{
    return BoxesMeet(a.box_, b.box_) &&
           b2TestOverlap(a.shape_.get(), 0, b.shape_.get(), 0, a.placed_, b.placed_);
}

void PhysicsWorld2D::Record(Collider2D* a, Collider2D* b, bool enter)
{
    // Two solid colliders touching is not a trigger contact. A contact ended by switching a
    // collider's trigger goes by the setting it began under, so its exit is heard.
    if (!a->builtAsTrigger_ && !b->builtAsTrigger_)
        return;
    if (b->GetInstanceID() < a->GetInstanceID())
        std::swap(a, b);
    pending_.push_back({enter, false, a->GetInstanceID(), b->GetInstanceID(), a, b});
}

void PhysicsWorld2D::EndContactsOf(const Collider2D& collider)
{
    std::erase_if(contacts_,
                  [&](const Contact& t)
                  {
                      if (t.a != &collider && t.b != &collider)
                          return false;
                      Record(t.a, t.b, false);
                      return true;
                  });
}

void PhysicsWorld2D::UpdateContacts()
{
    // Only pairs with a collider placed or rebuilt since the last step can have changed.
    std::erase_if(contacts_,
                  [&](const Contact& t)
                  {
                      if ((!t.a->moved_ && !t.b->moved_) || Touching(*t.a, *t.b))
                          return false;
                      Record(t.a, t.b, false);
                      return true;
                  });
    // The pair search reads the boxes side by side rather than through each collider.
    const std::size_t n = colliders_.size();
    placements_.clear();
    for (const Collider2D* c : colliders_)
        placements_.push_back({c->box_, c->moved_, c->builtAsTrigger_});
    for (std::size_t i = 0; i < n; ++i)
    {
        const Placement pa = placements_[i];
        if (!pa.moved)
            continue;
        Collider2D& a = *colliders_[i];
        for (std::size_t j = 0; j < n; ++j)
        {
            const Placement& pb = placements_[j];
            // A pair of two moved colliders is looked at once, from the one made first. Two solid
            // colliders are never a trigger contact.
            if (j == i || (pb.moved && j < i) || (!pa.trigger && !pb.trigger) || !BoxesMeet(pa.box, pb.box))
                continue;
            Collider2D& b = *colliders_[j];
            if (!MayTouch(a, b))
                continue;
            Collider2D* first = i < j ? &a : &b;
            Collider2D* second = i < j ? &b : &a;
            const bool known = std::any_of(contacts_.begin(), contacts_.end(),
                                           [&](const Contact& t) { return t.a == first && t.b == second; });
            if (known || !Touching(a, b))
                continue;
            contacts_.push_back({first, second});
            Record(first, second, true);
        }
    }
    for (Collider2D* c : colliders_)
        c->moved_ = false;
}

void PhysicsWorld2D::SyncOne(Collider2D& c)
{
    const Transform& transform = c.transform();
    const std::uint32_t poseVersion = transform.PoseVersion();
    if (c.placedKnown_ && poseVersion == c.placedPose_ && !c.shapeDirty_ &&
        c.isTrigger == c.builtAsTrigger_ && c.offset() == c.placedOffset_)
        return;
    c.placedKnown_ = true;
    c.placedPose_ = poseVersion;
    c.placedOffset_ = c.offset();
    const Transform::Pose pose = transform.WorldPose();
    const Vector2 builtFor{pose.scale.x, pose.scale.y};
    // A collider turned into or out of a trigger is built again, so Box2D looks for its contacts
    // anew under the changed filter; contacts it keeps are not heard again (see Dispatch).
    const bool rebuild = c.shapeDirty_ || !(c.builtScale_ == builtFor) || c.isTrigger != c.builtAsTrigger_;
    if (rebuild)
    {
        // The old shape's contacts end under the setting they began with.
        EndContactsOf(c);
        c.BuildShape(c.shape_);
        c.shapeDirty_ = false;
        c.builtScale_ = builtFor;
        c.builtAsTrigger_ = c.isTrigger;
    }
    const Vector3 centre = pose.position + pose.rotation * Vector3::Scale(pose.scale, Vector3(c.offset()));
    // Most rotations hold still between steps; the angle is only worked out again when the
    // rotation's bits differ, so it is the very value it would be.
    if (!c.angleKnown_ || !SameBits(pose.rotation, c.angleOf_))
    {
        c.angleOf_ = pose.rotation;
        c.angle_ = pose.rotation.eulerAngles().z * kDegToRad;
        c.angleKnown_ = true;
    }
    const float angle = c.angle_;
    // Most colliders stand still; their contacts cannot change until they move.
    const Vector2 at{centre.x, centre.y};
    if (!rebuild && at == c.placedAt_ && angle == c.placedAngle_)
        return;
    // Sine and cosine only for an angle that changed (by its bits, so the rotation is the very one).
    if (rebuild || std::bit_cast<std::uint32_t>(angle) != std::bit_cast<std::uint32_t>(c.placedAngle_))
        c.placed_.q.Set(angle);
    c.placed_.p.Set(at.x * kBox2DPerUnit, at.y * kBox2DPerUnit);
    if (c.placed_.q.s == 0.0f && c.placed_.q.c == 1.0f && c.shape_->m_type == b2Shape::e_polygon)
        UnturnedBox(static_cast<const b2PolygonShape&>(*c.shape_), c.placed_.p, c.box_);
    else
        c.shape_->ComputeAABB(&c.box_, c.placed_, 0);
    c.moved_ = true;
    c.placedAt_ = at;
    c.placedAngle_ = angle;
}

void PhysicsWorld2D::Sync()
{
    for (Collider2D* c : colliders_)
        SyncOne(*c);
}

void PhysicsWorld2D::Step()
{
    Sync();
    UpdateContacts();
    Dispatch();
}

void PhysicsWorld2D::Send(Collider2D& self, Collider2D& other, bool enter)
{
    GameObject& go = self.gameObject();
    if (!go.activeInHierarchy())
        return;
    // As the engine the game was designed for, every component of the object hears it.
    const auto count = go.components().size();
    for (std::size_t i = 0; i < count && i < go.components().size(); ++i)
    {
        Component* c = go.components()[i].get();
        try
        {
            if (enter)
                c->OnTriggerEnter2D(other);
            else
                c->OnTriggerExit2D(other);
        }
        catch (const std::exception& e)
        {
            Log::Error("{} on '{}' threw: {}", enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", go.name(),
                       e.what());
        }
    }
}

void PhysicsWorld2D::Dispatch()
{
    // Handlers may step the world's contacts again (a collider switched off ends its contacts), so
    // the step's events are taken out first; both lists keep their room for the next step.
    std::vector<ContactEvent>& events = dispatching_;
    events.swap(pending_);
    pending_.clear();
    // A shape rebuilt for a new scale ends its contacts and begins them again in the same step;
    // colliders that never stopped touching hear neither.
    for (std::size_t i = 0; i < events.size(); ++i)
    {
        if (events[i].enter || events[i].dropped)
            continue;
        for (std::size_t j = i + 1; j < events.size(); ++j)
        {
            if (events[j].enter && !events[j].dropped && events[j].idA == events[i].idA &&
                events[j].idB == events[i].idB)
            {
                events[i].dropped = events[j].dropped = true;
                break;
            }
        }
    }
    std::erase_if(events, [](const ContactEvent& e) { return e.dropped; });
    // The game hears a step's contacts by the order the colliders were made.
    std::sort(events.begin(), events.end(),
              [](const ContactEvent& x, const ContactEvent& y)
              {
                  if (x.idA != y.idA)
                      return x.idA < y.idA;
                  if (x.idB != y.idB)
                      return x.idB < y.idB;
                  return x.enter < y.enter;
              });
    for (ContactEvent& e : events)
    {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b)
            continue;
        Send(*a, *b, e.enter);
        if ((b = e.b.Get()) && (a = e.a.Get()))
            Send(*b, *a, e.enter);
    }
    events.clear();
}

int PhysicsWorld2D::Overlap(const b2Shape& shape, Vector2 position, float angleRadians,
                            std::span<Collider2D*> results, int layerMask)
{
    Sync();
    b2Transform xf;
    xf.Set({position.x * kBox2DPerUnit, position.y * kBox2DPerUnit}, angleRadians);
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*>& found = overlapFound_;
    found.clear();
    for (Collider2D* c : colliders_)
    {
        if (!(static_cast<std::uint32_t>(layerMask) & (1u << c->gameObject().layer())))
            continue;
        if (BoxesMeet(box, c->box_) && Touch(shape, xf, *c->shape_, c->placed_))
            found.push_back(c);
    }
    // colliders_ is in creation order already.
    const std::size_t n = std::min(results.size(), found.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

void PhysicsWorld2D::MakeBox(b2PolygonShape& box, Vector2 halfExtents)
{
    box.SetAsBox(std::max(halfExtents.x, kMinSize) * kBox2DPerUnit,
                 std::max(halfExtents.y, kMinSize) * kBox2DPerUnit);
    // Box2D's polygon skin stays as thin in the world as it was unscaled.
    box.m_radius = b2_polygonRadius * kBox2DPerUnit;
}

void PhysicsWorld2D::MakeCircle(b2CircleShape& circle, float radius)
{
    circle.m_radius = std::max(radius, kMinSize) * kBox2DPerUnit;
}

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (a < 0 || b < 0 || a >= 32 || b >= 32)
        return;
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (ignore)
    {
        ignore_[ua] |= 1u << b;
        ignore_[ub] |= 1u << a;
    }
    else
    {
        ignore_[ua] &= ~(1u << b);
        ignore_[ub] &= ~(1u << a);
    }
}

bool PhysicsWorld2D::IsIgnored(int a, int b) const
{
    if (a < 0 || b < 0 || a >= 32 || b >= 32)
        return false;
    return (ignore_[static_cast<std::size_t>(a)] >> b) & 1u;
}

} // namespace engine
