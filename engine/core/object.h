// Object: the base of every scene object, component and asset. Each object owns a slot in one
// handle table, so that whatever keeps an object past the current call holds a Ref (slot plus
// generation) that reads null once the object is destroyed, instead of a bare pointer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

// Untyped weak reference. Get() answers the object while it exists (destroyed-but-not-yet-freed
// objects included); Alive() only while it has not been destroyed.
class WeakHandle {
  public:
    WeakHandle() = default;
    explicit WeakHandle(const Object* object);
    Object* Get() const;
    Object* GetAlive() const;
    bool Alive() const { return GetAlive() != nullptr; }
    bool Empty() const { return slot_ == 0; }
    bool operator==(const WeakHandle&) const = default;

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

namespace detail {
// Where each object sits: a handle keeps a slot and the generation the slot had, and reads null
// once the slot's object is gone. Slot 0 is never used, so an empty handle is all zeroes. Handles
// are read on every frame's hot paths, so the table and its reads are inline. Main thread only.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectSlotTable {
    std::vector<ObjectSlot> slots{ObjectSlot{}};
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};
inline ObjectSlotTable& ObjectSlots() {
    // Outlives every object, also those a static cache lets go during static destruction.
    static ObjectSlotTable* table = new ObjectSlotTable();
    return *table;
}
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void name(std::string value) { name_ = std::move(value); }

    // Marked at Destroy; callbacks and lookups skip it from then on, and it is freed at the end of
    // the frame (scene objects and components) or when its last owner lets go (assets).
    bool IsDestroyed() const { return destroyed_; }
    WeakHandle handle() const { return WeakHandle(this); }

    // Destroys a scene object or component at the end of the frame; marks an asset destroyed.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Keeps a scene object (or the object of a component) across single scene loads.
    static void DontDestroyOnLoad(Object* object);

  protected:
    // Called by Destroy: the object marks itself and arranges its own disposal.
    virtual void OnDestroyRequested(bool immediate) { destroyed_ = true; }
    void MarkDestroyed() { destroyed_ = true; }

  private:
    friend class WeakHandle;
    std::string name_;
    int instanceId_;
    uint32_t slot_;
    bool destroyed_ = false;
};

inline WeakHandle::WeakHandle(const Object* object) {
    if (!object) return;
    slot_ = object->slot_;
    generation_ = detail::ObjectSlots().slots[slot_].generation;
}

inline Object* WeakHandle::Get() const {
    if (slot_ == 0) return nullptr;
    const detail::ObjectSlot& s = detail::ObjectSlots().slots[slot_];
    return s.generation == generation_ ? s.object : nullptr;
}

inline Object* WeakHandle::GetAlive() const {
    Object* o = Get();
    return o && !o->destroyed_ ? o : nullptr;
}

// Typed weak reference to an object of class T (or a class derived from it).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : handle_(object ? WeakHandle(object) : WeakHandle()) {}
    Ref& operator=(const T* object) {
        handle_ = object ? WeakHandle(object) : WeakHandle();
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        handle_ = WeakHandle();
        return *this;
    }

    // The object while it lives, nullptr once it was destroyed.
    T* get() const { return static_cast<T*>(handle_.GetAlive()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    bool operator==(const T* object) const { return get() == object; }
    const WeakHandle& handle() const { return handle_; }

  private:
    WeakHandle handle_;
};

namespace detail {
// Test support: forget every slot (used after the whole world has been torn down).
size_t LiveObjectCount();
}  // namespace detail

}  // namespace engine
