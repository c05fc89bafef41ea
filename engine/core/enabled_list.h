// EnabledList: the components of one kind that are enabled now, in the order they were enabled, kept
// by weak handles (a destroyed one drops out). One list per kind for the whole process, emptied by
// a test reset. Cameras and colliders keep theirs for main() and the ray casts.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reset_hooks.h"

namespace engine {

template <class T>
class EnabledList {
  public:
    static void Add(T* item) {
        auto& list = Items();
        std::erase_if(list, [](const Ref<T>& c) { return !c; });
        list.emplace_back(item);
    }
    static void Remove(const T* item) {
        std::erase_if(Items(), [item](const Ref<T>& c) { return !c || c.get() == item; });
    }
    // The live ones, in order.
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (const Ref<T>& c : Items()) {
            if (c) out.push_back(c.get());
        }
        return out;
    }
    // The first live one that `accepts`, without a copy of the list (asked for every frame, as
    // Camera::main is); `accepts` must not enable or disable any.
    template <class Accepts>
    static T* First(Accepts accepts) {
        for (const Ref<T>& c : Items()) {
            if (T* item = c.get(); item && accepts(item)) return item;
        }
        return nullptr;
    }

  private:
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>>* list = [] {
            auto* l = new std::vector<Ref<T>>();
            ResetHooks::AddPersistent([l] { l->clear(); });
            return l;
        }();
        return *list;
    }
};

}  // namespace engine
