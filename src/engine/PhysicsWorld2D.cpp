#include "engine/PhysicsWorld2D.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <algorithm>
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

Collider2D* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
} // namespace

// Box2D callbacks: contacts are only recorded here and sent once the step is over.
class PhysicsWorld2D::Listener final : public b2ContactListener, public b2ContactFilter
{
public:
    explicit Listener(PhysicsWorld2D& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        if (&ca->gameObject() == &cb->gameObject())
            return false;
        // Two solid colliders touching is not a trigger contact; Box2D need not track it.
        if (!ca->builtAsTrigger_ && !cb->builtAsTrigger_)
            return false;
        return !world_.IsIgnored(ca->gameObject().layer(), cb->gameObject().layer());
    }

private:
    void Record(b2Contact* contact, bool enter)
    {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Two solid colliders touching is not a trigger contact. A contact ended by switching a
        // collider's trigger goes by the setting it began under, so its exit is heard.
        if (!a->builtAsTrigger_ && !b->builtAsTrigger_)
            return;
        if (b->GetInstanceID() < a->GetInstanceID())
            std::swap(a, b);
        world_.pending_.push_back({enter, false, a->GetInstanceID(), b->GetInstanceID(), a, b});
    }

    PhysicsWorld2D& world_;
};

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), listener_(std::make_unique<Listener>(*this))
{
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    world_->SetAllowSleeping(false);
}

PhysicsWorld2D::~PhysicsWorld2D()
{
    // Bodies go with the world; colliders must not point at them afterwards.
    for (Collider2D* c : colliders_)
        c->body_ = nullptr;
    world_->SetContactListener(nullptr);
}

void PhysicsWorld2D::Add(Collider2D& collider)
{
    if (collider.body_)
        return;
    b2BodyDef def;
    def.type = b2_dynamicBody; // sensors on dynamic bodies see every other body
    def.gravityScale = 0.0f;
    def.fixedRotation = true;
    collider.body_ = world_->CreateBody(&def);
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
    if (!collider.body_)
        return;
    world_->DestroyBody(collider.body_); // ends its contacts: the others get their exit
    collider.body_ = nullptr;
    std::erase(colliders_, &collider);
}

void PhysicsWorld2D::SyncOne(Collider2D& c)
{
    const Transform::Pose pose = c.transform().WorldPose();
    const Vector2 builtFor{pose.scale.x, pose.scale.y};
    // A collider turned into or out of a trigger is built again, so Box2D looks for its contacts
    // anew under the changed filter; contacts it keeps are not heard again (see Dispatch).
    const bool rebuild = c.shapeDirty_ || !(c.builtScale_ == builtFor) || c.isTrigger != c.builtAsTrigger_;
    if (rebuild)
    {
        while (b2Fixture* f = c.body_->GetFixtureList())
            c.body_->DestroyFixture(f);
        c.BuildShape(c.shape_);
        b2FixtureDef fd;
        fd.shape = c.shape_.get();
        fd.isSensor = true;
        fd.density = 1.0f;
        fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.body_->CreateFixture(&fd);
        c.body_->SetAwake(true);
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
    // Setting the same pose again would change nothing in Box2D; most colliders stand still.
    const Vector2 at{centre.x, centre.y};
    if (!rebuild && at == c.placedAt_ && angle == c.placedAngle_)
        return;
    c.body_->SetTransform({at.x * kBox2DPerUnit, at.y * kBox2DPerUnit}, angle);
    c.body_->SetAwake(true);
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
    // Every body is a still sensor placed by its transform, so there is nothing to integrate: all
    // a zero step would do is find the new contacts and update the others, which is done here
    // straight away, without the step's profile timers (they read the wall clock). The contact
    // listener only queues, so nothing changes the world while the contacts update.
    auto& contacts = const_cast<b2ContactManager&>(world_->GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
    // Box2D updates only the contacts with an awake body. Between two bodies that were not placed
    // or rebuilt since this step, a contact cannot change, so they sleep until they are; a body
    // placed by a query or a handler before the next step stays awake for it.
    for (Collider2D* c : colliders_)
        c->body_->SetAwake(false);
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
    // Box2D finds contacts in the order of its proxy tree, whose shape hangs on every move and on
    // its margins; the game hears them by the order the colliders were made instead.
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

    struct Query final : b2QueryCallback
    {
        explicit Query(std::vector<Collider2D*>& into) : found(into) {}
        const b2Shape* shape = nullptr;
        b2Transform xf;
        int mask = 0;
        std::vector<Collider2D*>& found;
        bool ReportFixture(b2Fixture* fixture) override
        {
            Collider2D* c = ColliderOf(fixture);
            const int layer = c->gameObject().layer();
            if (!(static_cast<std::uint32_t>(mask) & (1u << layer)))
                return true;
            if (Touch(*shape, xf, *fixture->GetShape(), fixture->GetBody()->GetTransform()))
                found.push_back(c);
            return true;
        }
    } query(overlapFound_);
    query.found.clear();
    query.shape = &shape;
    query.xf = xf;
    query.mask = layerMask;
    world_->QueryAABB(&query, box);
    std::sort(query.found.begin(), query.found.end(),
              [](const Collider2D* x, const Collider2D* y)
              { return x->GetInstanceID() < y->GetInstanceID(); });
    const std::size_t n = std::min(results.size(), query.found.size());
    std::copy_n(query.found.begin(), n, results.begin());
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
