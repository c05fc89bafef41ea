// UIFinder: a node, or a component on a node, below a parent, by a child name or a path of names
// separated by "/" (each step among the direct children, inactive ones included). A missing node
// answers null with an error line that names what was looked for.
#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Velorn {

class UIFinder {
  public:
    // Null without a line for a null parent; "Error Not Find Obj:<name>" when there is no node.
    static engine::Transform* FindTransform(const engine::Transform* parent, std::string_view name);

    // The T on the node at `name` (null, without a line, when it carries none);
    // "Error Not Find Compoment:<name>" when there is no node.
    template <class T>
    static T* Find(const engine::Transform* parent, std::string_view name) {
        engine::Transform* node = Lookup(parent, name);
        if (!node) {
            NotFound("Error Not Find Compoment:", name);
            return nullptr;
        }
        return node->GetComponent<T>();
    }
    template <class T>
    static T* Find(const engine::GameObject* parent, std::string_view name) {
        return Find<T>(parent ? parent->transform() : nullptr, name);
    }

    // The T on the node at `nodeName` below the child `childName`.
    template <class T>
    static T* FindInChild(const engine::Transform* parent, std::string_view childName,
                          std::string_view nodeName) {
        engine::Transform* child = FindTransform(parent, childName);
        return child ? Find<T>(child, nodeName) : nullptr;
    }
    template <class T>
    static T* FindInChild(const engine::GameObject* parent, std::string_view childName,
                          std::string_view nodeName) {
        return FindInChild<T>(parent ? parent->transform() : nullptr, childName, nodeName);
    }

    // The first T on the child `childName` or below it; a missing child writes a second line,
    // "Error Not Find:<childName>".
    template <class T>
    static T* FindInChildChildren(const engine::Transform* parent, std::string_view childName,
                                  bool includeInactive) {
        engine::Transform* child = FindTransform(parent, childName);
        if (!child) {
            NotFound("Error Not Find:", childName);
            return nullptr;
        }
        return child->gameObject()->GetComponentInChildren<T>(includeInactive);
    }

  private:
    static engine::Transform* Lookup(const engine::Transform* parent, std::string_view path);
    static void NotFound(std::string_view what, std::string_view name);
};

}  // namespace Velorn
