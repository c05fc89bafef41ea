// MonoFuncRegistry: the component methods that a guide table cell may call by name (MonoFuncCall):
// per component class, by its full name ("Halvane.Game.LevelPanel"), how to find its component on
// a node and the public methods allowed, each taking the cell's text arguments in order and
// answering a UI node or none. Nothing else can be called from a table. The start-up registers
// them (a test reset empties the registry); main thread only.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class MonoFuncRegistry {
  public:
    using Args = std::vector<std::string>;
    using Method = std::function<engine::RectTransform*(engine::Component& component, const Args& args)>;

    struct ComponentClass {
        std::function<engine::Component*(engine::GameObject* go)> find;
        std::map<std::string, Method, std::less<>> methods;
    };

    // `method(C&, const Args&)` becomes callable as `methodName` of the class `classFullName`. What
    // it answers counts as a node when it is one (a rect transform, or a transform or object that
    // has one); anything else, or nothing, is none.
    template <class C, class F>
    static void Register(const std::string& classFullName, const std::string& methodName, F method) {
        static_assert(std::is_base_of_v<engine::Component, C>, "a component class");
        ComponentClass& entry = Class(classFullName);
        entry.find = [](engine::GameObject* go) -> engine::Component* { return go->GetComponent<C>(); };
        entry.methods[methodName] = [method](engine::Component& component, const Args& args) {
            using R = std::invoke_result_t<F, C&, const Args&>;
            if constexpr (std::is_void_v<R>) {
                method(static_cast<C&>(component), args);
                return static_cast<engine::RectTransform*>(nullptr);
            } else {
                return AsNode(method(static_cast<C&>(component), args));
            }
        };
    }

    static const ComponentClass* FindClass(std::string_view classFullName);

  private:
    static ComponentClass& Class(const std::string& classFullName);
    static engine::RectTransform* AsNode(engine::RectTransform* node) { return node; }
    static engine::RectTransform* AsNode(engine::Transform* node) { return engine::AsRectTransform(node); }
    static engine::RectTransform* AsNode(engine::GameObject* node) {
        return node ? engine::AsRectTransform(node) : nullptr;
    }
    template <class T>
    static engine::RectTransform* AsNode(const T&) {
        return nullptr;
    }
};

}  // namespace Velorn
