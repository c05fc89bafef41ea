#include "engine/physics/physics_world_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Below this a transform counts as not moved by code since the physics world last placed it.
constexpr float kPoseTolerance = 1e-5f;

std::unique_ptr<PhysicsWorld2D>& Instance() {
    static std::unique_ptr<PhysicsWorld2D> instance;
    return instance;
}

// The turn about z of a transform in a plane, in radians.
float PlaneAngle(Quaternion q) {
    return 2 * std::atan2(q.z, q.w);
}

bool Moved(float x, float y, float angle, float lastX, float lastY, float lastAngle) {
    return std::fabs(x - lastX) > kPoseTolerance || std::fabs(y - lastY) > kPoseTolerance ||
           std::fabs(angle - lastAngle) > kPoseTolerance;
}

// Box2D leaves a resting body asleep when what it rests on moves or goes away: it wakes whatever
// touches `body`, so that balls on a pulled pin fall.
void WakeTouching(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        if (edge->contact->IsTouching()) edge->other->SetAwake(true);
    }
}

}  // namespace

class PhysicsWorld2D::Listener : public b2ContactListener {
  public:
    explicit Listener(PhysicsWorld2D& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override {
        owner_.begunContacts_.push_back(contact);
        Record(contact, owner_.begun_);
    }
    void EndContact(b2Contact* contact) override { Record(contact, owner_.ended_); }

  private:
    PhysicsWorld2D& owner_;
};

class PhysicsWorld2D::Filter : public b2ContactFilter {
  public:
    explicit Filter(PhysicsWorld2D& owner) : owner_(owner) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        Collider2D* a = ColliderOf(fixtureA);
        Collider2D* b = ColliderOf(fixtureB);
        if (!a || !b) return true;
        return owner_.LayersTouch(a->gameObject()->layer, b->gameObject()->layer);
    }

  private:
    PhysicsWorld2D& owner_;
};

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    static bool hooked = [] {
        ResetHooks::AddPersistent([] {
            PhysicsWorld2D* existing = Existing();
            if (!existing) return;
            // Shapes that outlive the reset forget the world they were in.
            for (Collider2D* c : existing->colliders_) {
                c->fixtures.clear();
                c->ownBody = nullptr;
                c->dirty = true;
            }
            for (Rigidbody2D* b : existing->bodies_)
                b->body(nullptr);
            Instance().reset();
        });
        return true;
    }();
    (void)hooked;
    auto& instance = Instance();
    if (!instance) instance.reset(new PhysicsWorld2D());
    return *instance;
}

Collider2D* PhysicsWorld2D::ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

PhysicsWorld2D* PhysicsWorld2D::Existing() {
    return Instance().get();
}

bool PhysicsWorld2D::LayersTouch(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return ((ignoredLayers[a] >> b) & 1u) == 0;
}

// ---------------------------------------------------------------- bodies and shapes

void PhysicsWorld2D::AddBody(Rigidbody2D* body) {
    bodies_.push_back(body);
    Transform* t = body->transform();
    Vector3 p = t->position();
    b2BodyDef def;
    def.position.Set(p.x, p.y);
    def.angle = PlaneAngle(t->rotation());
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->body(world_->CreateBody(&def));
    body->lastX = p.x;
    body->lastY = p.y;
    body->lastAngle = def.angle;
    body->ApplySettings();
    // Shapes below it that stood alone, or belonged to a body further up, become its parts.
    for (Collider2D* c : colliders_) {
        if (c->gameObject()->IsChildOf(body->gameObject()) || c->gameObject() == body->gameObject())
            c->dirty = true;
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    for (Collider2D* c : colliders_) {
        if (c->attachedBody.handle().Get() == body) {
            c->fixtures.clear();
            c->attachedBody = nullptr;
            c->dirty = true;
        }
    }
    if (b2Body* b = body->body()) {
        WakeTouching(b);
        world_->DestroyBody(b);
    }
    body->body(nullptr);
}

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
    colliders_.push_back(collider);
    collider->order = nextOrder_++;
    collider->dirty = true;
}

void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), collider);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    DropShapes(collider);
    collider->dirty = true;
}

void PhysicsWorld2D::DropShapes(Collider2D* collider) {
    if (collider->ownBody) {
        WakeTouching(collider->ownBody);
        world_->DestroyBody(collider->ownBody);
        collider->ownBody = nullptr;
    } else if (Rigidbody2D* owner = static_cast<Rigidbody2D*>(collider->attachedBody.handle().Get())) {
        if (b2Body* b = owner->body()) {
            WakeTouching(b);
            b->SetAwake(true);
            for (b2Fixture* f : collider->fixtures)
                b->DestroyFixture(f);
            owner->ApplySettings();
        }
    }
    collider->fixtures.clear();
    collider->attachedBody = nullptr;
}

void PhysicsWorld2D::BuildShapes(Collider2D* collider) {
    DropShapes(collider);
    Transform* t = collider->transform();
    Vector3 p = t->position();
    float angle = PlaneAngle(t->rotation());
    Vector3 scale = t->lossyScale();
    Collider2D::Placement at;
    at.scale = {scale.x, scale.y};

    Rigidbody2D* owner = collider->NearestBody();
    b2Body* body = nullptr;
    if (owner) {
        body = owner->body();
        b2Vec2 local = body->GetLocalPoint({p.x, p.y});
        at.origin = {local.x, local.y};
        at.angle = angle - body->GetAngle();
        collider->attachedBody = owner;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = angle;
        body = collider->ownBody = world_->CreateBody(&def);
        collider->lastX = p.x;
        collider->lastY = p.y;
        collider->lastAngle = angle;
    }

    std::vector<std::unique_ptr<b2Shape>> shapes;
    collider->BuildShapes(at, shapes);
    for (auto& shape : shapes) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = collider->isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
        collider->fixtures.push_back(body->CreateFixture(&def));
    }
    if (owner) owner->ApplySettings();
    collider->dirty = false;
}

void PhysicsWorld2D::CarryTransform(Rigidbody2D* body) {
    Transform* t = body->transform();
    Vector3 p = t->position();
    body->lastZ = p.z;
    float angle = PlaneAngle(t->rotation());
    if (!Moved(p.x, p.y, angle, body->lastX, body->lastY, body->lastAngle)) return;
    body->body()->SetTransform({p.x, p.y}, angle);
    body->body()->SetAwake(true);
    WakeTouching(body->body());
    body->lastX = p.x;
    body->lastY = p.y;
    body->lastAngle = angle;
}

void PhysicsWorld2D::CarryTransform(Collider2D* collider) {
    Transform* t = collider->transform();
    Vector3 p = t->position();
    float angle = PlaneAngle(t->rotation());
    if (!Moved(p.x, p.y, angle, collider->lastX, collider->lastY, collider->lastAngle)) return;
    collider->ownBody->SetTransform({p.x, p.y}, angle);
    WakeTouching(collider->ownBody);
    collider->lastX = p.x;
    collider->lastY = p.y;
    collider->lastAngle = angle;
}

void PhysicsWorld2D::Sync() {
    for (Rigidbody2D* body : bodies_)
        CarryTransform(body);
    // A shape built here may enable nothing else, so the list stays as it is during the walk.
    for (Collider2D* collider : colliders_) {
        if (collider->dirty) {
            BuildShapes(collider);
        } else if (collider->ownBody) {
            CarryTransform(collider);
        }
    }
}

void PhysicsWorld2D::WriteBack(Rigidbody2D* body) {
    b2Body* b = body->body();
    if (b->GetType() == b2_staticBody || !b->IsAwake()) return;
    const b2Vec2& p = b->GetPosition();
    float angle = b->GetAngle();
    if (!Moved(p.x, p.y, angle, body->lastX, body->lastY, body->lastAngle)) return;
    Transform* t = body->transform();
    t->position({p.x, p.y, body->lastZ});  // z as read before the step
    if (std::fabs(angle - body->lastAngle) > kPoseTolerance)
        t->rotation(Quaternion::Euler(0, 0, angle * Mathf::Rad2Deg));
    body->lastX = p.x;
    body->lastY = p.y;
    body->lastAngle = angle;
}

// ---------------------------------------------------------------- the step and its messages

void PhysicsWorld2D::Record(b2Contact* contact, std::vector<ContactEvent>& into) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    into.push_back({a, b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()});
}

void PhysicsWorld2D::Step(float seconds) {
    Sync();
    begunContacts_.clear();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies_)
        WriteBack(body);
    DeliverMessages();
}

void PhysicsWorld2D::DeliverMessages() {
    // The contacts that went on through the step, besides those it began: sorted for the lookup.
    std::sort(begunContacts_.begin(), begunContacts_.end());
    staying_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        if (std::binary_search(begunContacts_.begin(), begunContacts_.end(), static_cast<const void*>(c)))
            continue;
        Record(c, staying_);
    }
    // The order of the messages of one step: the contacts it began, in the order they began; then
    // those that went on; then those that ended (also those ended by a shape switched off or
    // destroyed since the last step). Handlers may destroy or switch off what they touch: each
    // message checks that both shapes still exist, and the lists are taken before any is sent.
    std::vector<ContactEvent> begun = std::move(begun_), staying = std::move(staying_),
                              ended = std::move(ended_);
    begun_.clear();
    staying_.clear();
    ended_.clear();
    for (const ContactEvent& e : begun)
        Send(e, Phase::Enter);
    for (const ContactEvent& e : staying)
        Send(e, Phase::Stay);
    for (const ContactEvent& e : ended)
        Send(e, Phase::Exit);
    staying.clear();
    staying_ = std::move(staying);  // keeps its capacity for the next step
}

namespace {

Collider2D::ComponentsSeen Seen(const GameObject* go) {
    Collider2D::ComponentsSeen seen;
    if (!go) return seen;
    seen.object = go->handle();
    seen.count = go->componentCount();
    if (seen.count > 0) seen.last = go->GetComponentAt(seen.count - 1)->handle();
    return seen;
}

}  // namespace

const std::vector<Collider2D::Receiver>& PhysicsWorld2D::ReceiversOf(Collider2D* collider) {
    GameObject* self = collider->gameObject();
    Rigidbody2D* body = collider->attachedRigidbody();
    GameObject* bodyObject = body && body->gameObject() != self ? body->gameObject() : nullptr;
    Collider2D::ComponentsSeen seenSelf = Seen(self), seenBody = Seen(bodyObject);
    if (collider->receiversKnown && collider->receiversOf == seenSelf &&
        collider->receiversOfBody == seenBody)
        return collider->receivers;
    collider->receivers.clear();
    for (GameObject* go : {self, bodyObject}) {
        if (!go) continue;
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (auto* receiver = dynamic_cast<ContactReceiver2D*>(c))
                collider->receivers.push_back({c->handle(), receiver});
        }
    }
    collider->receiversKnown = true;
    collider->receiversOf = seenSelf;
    collider->receiversOfBody = seenBody;
    return collider->receivers;
}

void PhysicsWorld2D::Send(const ContactEvent& event, Phase phase) {
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? event.a.get() : event.b.get();
        Collider2D* other = side == 0 ? event.b.get() : event.a.get();
        if (!self || !other) return;
        // Handlers run from here on cannot make this shape's list be found again: only a message
        // of another step could, so the walk below keeps its list.
        const std::vector<Collider2D::Receiver>& receivers = ReceiversOf(self);
        if (receivers.empty()) continue;
        Collision2D collision;
        if (!event.trigger) {
            collision.collider = other;
            collision.otherCollider = self;
            Rigidbody2D* selfBody = self->attachedRigidbody();
            Rigidbody2D* otherBody = other->attachedRigidbody();
            collision.rigidbody = otherBody;
            collision.otherRigidbody = selfBody;
            collision.relativeVelocity = (otherBody ? otherBody->velocity() : Vector2()) -
                                         (selfBody ? selfBody->velocity() : Vector2());
        }
        for (size_t i = 0; i < receivers.size(); ++i) {
            const Collider2D::Receiver& r = receivers[i];
            if (!r.component.Alive()) continue;
            ContactReceiver2D* receiver = r.receiver;
            World::GuardCall([&] {
                switch (phase) {
                    case Phase::Enter:
                        if (event.trigger)
                            receiver->OnTriggerEnter2D(other);
                        else
                            receiver->OnCollisionEnter2D(collision);
                        break;
                    case Phase::Stay:
                        if (event.trigger)
                            receiver->OnTriggerStay2D(other);
                        else
                            receiver->OnCollisionStay2D(collision);
                        break;
                    case Phase::Exit:
                        if (event.trigger)
                            receiver->OnTriggerExit2D(other);
                        else
                            receiver->OnCollisionExit2D(collision);
                        break;
                }
            });
            if (!event.a || !event.b) return;
        }
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld2D::Visible(const Collider2D* collider, int layerMask) const {
    if (!collider || collider->IsDestroyed()) return false;
    return LayerMask::Includes(layerMask, collider->gameObject()->layer);
}

void PhysicsWorld2D::InEnableOrder(std::vector<Collider2D*>& colliders) const {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->order < y->order; });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

}  // namespace engine
