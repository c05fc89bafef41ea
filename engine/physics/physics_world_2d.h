// PhysicsWorld2D: the Box2D world behind Physics2D and what keeps it in step with the scene: the
// enabled bodies and shapes in the order they were enabled, the layer pairs that never touch, and
// the contacts begun and ended during a step until their messages go out. Made on first use,
// dropped at a reset. Engine-internal: game code uses Physics2D, Rigidbody2D and Collider2D.
#pragma once
#include <box2d/b2_world.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
  public:
    static PhysicsWorld2D& Get();
    // The world when something has used physics since the last reset, else nullptr.
    static PhysicsWorld2D* Existing();

    b2World& world() { return *world_; }
    // The collider a Box2D fixture belongs to.
    static Collider2D* ColliderOf(b2Fixture* fixture);

    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);

    // Builds the shapes asked for and carries moved transforms to their bodies.
    void Sync();
    // One step of `seconds`: Sync, Box2D's step, the bodies' poses back to their transforms, then
    // the messages of the step.
    void Step(float seconds);

    // The shapes a query may see: alive, on a layer of `layerMask`, in the order they were enabled.
    bool Visible(const Collider2D* collider, int layerMask) const;
    // Sorts shapes found by a query into the order they were enabled.
    void InEnableOrder(std::vector<Collider2D*>& colliders) const;

    std::array<uint32_t, 32> ignoredLayers{};  // bit b of entry a: layers a and b never touch
    bool LayersTouch(int a, int b) const;

  private:
    PhysicsWorld2D();
    struct ContactEvent {
        Ref<Collider2D> a, b;
        bool trigger = false;
    };
    class Listener;
    class Filter;
    void BuildShapes(Collider2D* collider);
    void DropShapes(Collider2D* collider);
    void CarryTransform(Rigidbody2D* body);
    void CarryTransform(Collider2D* collider);
    void WriteBack(Rigidbody2D* body);
    // Writes down the contact between two shapes (none when a fixture has no shape).
    static void Record(b2Contact* contact, std::vector<ContactEvent>& into);
    void DeliverMessages();
    enum class Phase { Enter, Stay, Exit };
    void Send(const ContactEvent& event, Phase phase);
    // The receivers of a shape's messages, found again only when its objects' components changed.
    const std::vector<Collider2D::Receiver>& ReceiversOf(Collider2D* collider);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    uint64_t nextOrder_ = 0;
    std::vector<ContactEvent> begun_, ended_, staying_;
    std::vector<const void*> begunContacts_;
};

}  // namespace engine
