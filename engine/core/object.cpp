#include "engine/core/object.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_revision.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never used, so an empty handle is all zeroes. Main thread only.
struct SlotTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

SlotTable& Table() {
    // Outlives every object, also those a static cache lets go during static destruction.
    static SlotTable* table = new SlotTable();
    return *table;
}

int g_nextInstanceId = 0;

}  // namespace

WeakHandle::WeakHandle(const Object* object) {
    if (!object) return;
    slot_ = object->slot_;
    generation_ = Table().slots[slot_].generation;
}

Object* WeakHandle::Get() const {
    if (slot_ == 0) return nullptr;
    const Slot& s = Table().slots[slot_];
    return s.generation == generation_ ? s.object : nullptr;
}

Object* WeakHandle::GetAlive() const {
    Object* o = Get();
    return o && !o->destroyed_ ? o : nullptr;
}

Object::Object() : instanceId_(++g_nextInstanceId) {
    SlotTable& t = Table();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot_].object = this;
    ++t.live;
}

Object::~Object() {
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    ++s.generation;
    t.freeSlots.push_back(slot_);
    --t.live;
    SceneRevision::Advance();
}

void Object::Destroy(Object* object) {
    if (object && !object->destroyed_) object->OnDestroyRequested(false);
}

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
    return Table().live;
}

}  // namespace engine
