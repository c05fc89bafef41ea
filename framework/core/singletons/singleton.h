// Singleton bases. TSingleton: a plain object made on first use of S() and kept for the process
// (thread-safe, double-checked under one lock per class). TMonoSingleton: a scene component found
// or made on first use of S() on its holder object (the class's MonoSingletonPath, or a top-level
// "Singleton of <class>"), kept across scene loads; none is made once the application quits.
// Both call OnSingletonInit once on each instance they make. Test resets drop every instance.
#pragma once
#include <atomic>
#include <cassert>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/type_name.h"

namespace Velorn {

class ISingleton {
  public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() {}
};

template <class T>
class TSingleton : public ISingleton {
  public:
    static T* S() {
        T* instance = s_instance.load(std::memory_order_acquire);
        if (instance) return instance;
        std::lock_guard<std::recursive_mutex> lock(s_lock);
        instance = s_instance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = Make();
            // Stored before the hook runs: S() inside OnSingletonInit answers this same instance.
            instance->OnSingletonInit();
        }
        return instance;
    }

    // A new instance replaces the current one; the old one is dropped without further calls.
    static T* ResetInstance() {
        T* instance = Make();
        instance->OnSingletonInit();
        return instance;
    }

  protected:
    TSingleton() = default;

  private:
    static T* Make() {
        std::unique_ptr<T> made(new T());
        T* raw = made.get();
        // Instances live until the process ends (or a test reset); a replaced one stays alive
        // until then too, since callers may still hold it.
        if (s_owned.empty()) engine::ResetHooks::Add([] { DropAll(); });
        s_owned.push_back(std::move(made));
        s_instance.store(raw, std::memory_order_release);
        return raw;
    }
    static void DropAll() {
        std::lock_guard<std::recursive_mutex> lock(s_lock);
        s_instance.store(nullptr, std::memory_order_release);
        auto owned = std::move(s_owned);
        s_owned.clear();
        owned.clear();
    }

    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::recursive_mutex s_lock;
    static inline std::vector<std::unique_ptr<T>> s_owned;
};

class GameObjectHelper {
  public:
    // The object at `path` ("[App]/ApplicationMgr"), walked from `root` (nullptr: any active object
    // of that name in the loaded scenes for the first name); missing levels are made when `build`
    // is set, and a made first level is kept across scene loads when `dontDestroy` is set.
    static engine::GameObject* FindGameObject(engine::GameObject* root, std::string_view path, bool build,
                                              bool dontDestroy);
    static engine::GameObject* FindGameObject(engine::GameObject* root,
                                              const std::vector<std::string>& subPath, size_t index,
                                              bool build, bool dontDestroy);
};

class MonoSingleton : public engine::Component {
  public:
    static bool isApplicationQuit() { return s_isApplicationQuit.load(std::memory_order_acquire); }
    static void isApplicationQuit(bool value) { s_isApplicationQuit.store(value, std::memory_order_release); }

    // Finds a K on an active object of the loaded scenes, or makes one on its holder object, and
    // calls its OnSingletonInit; nullptr once the application quits.
    template <class K>
    static K* CreateMonoSingleton();
    template <class K>
    static K* CreateComponentOnGameObject(std::string_view path, bool dontDestroy);

  private:
    static inline std::atomic<bool> s_isApplicationQuit{false};
};

// A class names its holder object with a static member: `static constexpr const char*
// MonoSingletonPath = "[Tools]/Timer";`. Derived classes inherit it.
template <class K>
concept HasMonoSingletonPath = requires {
    K::MonoSingletonPath;
};

template <class T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
  public:
    // The instance, found or made on first use. Only code that may run once the application quits
    // asks TryS() instead, and copes with its null.
    static T* S() {
        T* instance = TryS();
        assert(instance && "a component singleton asked for with S() after the application quit");
        return instance;
    }
    // The instance, found or made on first use; nullptr once the application quits when it did
    // not exist by then.
    static T* TryS() {
        if (T* live = s_instance.get()) return live;
        std::lock_guard<std::recursive_mutex> lock(s_lock);
        if (T* live = s_instance.get()) return live;
        T* made = CreateMonoSingleton<T>();
        s_instance = made;
        return made;
    }
    // The live instance or nullptr, never making one.
    static T* Existing() { return s_instance.get(); }
    // The live instance, or the one an active object of the loaded scenes carries (which becomes
    // the instance, as S() would make it); never makes one.
    static T* Find() {
        if (T* live = s_instance.get()) return live;
        std::lock_guard<std::recursive_mutex> lock(s_lock);
        if (T* live = s_instance.get()) return live;
        if (isApplicationQuit()) return nullptr;
        T* found = engine::GameObject::FindObjectOfType<T>();
        if (!found) return nullptr;
        static_cast<ISingleton*>(found)->OnSingletonInit();
        s_instance = found;
        return found;
    }

  protected:
    TMonoSingleton() = default;

  private:
    static inline engine::Ref<T> s_instance;
    static inline std::recursive_mutex s_lock;
};

template <class K>
K* MonoSingleton::CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
    engine::GameObject* holder = GameObjectHelper::FindGameObject(nullptr, path, true, dontDestroy);
    if (!holder) {
        holder = engine::GameObject::Create("Singleton of " + engine::ShortTypeName<K>());
        if (dontDestroy) engine::Object::DontDestroyOnLoad(holder);
    }
    return holder->AddComponent<K>();
}

template <class K>
K* MonoSingleton::CreateMonoSingleton() {
    if (isApplicationQuit()) return nullptr;
    K* instance = engine::GameObject::FindObjectOfType<K>();
    if (!instance) {
        if constexpr (HasMonoSingletonPath<K>) {
            instance = CreateComponentOnGameObject<K>(K::MonoSingletonPath, true);
        } else {
            engine::GameObject* holder =
                engine::GameObject::Create("Singleton of " + engine::ShortTypeName<K>());
            engine::Object::DontDestroyOnLoad(holder);
            instance = holder->AddComponent<K>();
        }
    }
    static_cast<ISingleton*>(instance)->OnSingletonInit();
    return instance;
}

}  // namespace Velorn
