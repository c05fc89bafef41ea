/*
 * Gives each object an instance id and a slot in the shared handle table, and takes the slot back
 * on destruction. Slots are reused while ids keep counting up, so only the slot's generation tells
 * an old handle from a new one.
 */
#include "engine/core/object.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_revision.h"

namespace engine {
namespace {

int g_nextInstanceId = 0;

}  // namespace

Object::Object() : instanceId_(++g_nextInstanceId) {
    detail::ObjectSlotTable& t = detail::ObjectSlots();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(detail::ObjectSlot{});
    }
    t.slots[slot_].object = this;
    ++t.live;
}

Object::~Object() {
    detail::ObjectSlotTable& t = detail::ObjectSlots();
    detail::ObjectSlot& s = t.slots[slot_];
    s.object = nullptr;
    // A handle made at generation 1 stops matching here and stays null even after another object
    // takes the slot.
    ++s.generation;
    t.freeSlots.push_back(slot_);
    --t.live;
    SceneRevision::Advance();
}

void Object::Destroy(Object* object) {
    if (object && !object->destroyed_) object->OnDestroyRequested(false);
}

// Unlike Destroy, this also passes the request on to an object already marked destroyed.
void Object::DestroyImmediate(Object* object) {
    if (object) object->OnDestroyRequested(true);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->KeepAcrossSceneLoads();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->gameObject()->KeepAcrossSceneLoads();
    }
}

size_t detail::LiveObjectCount() {
    return detail::ObjectSlots().live;
}

}  // namespace engine
