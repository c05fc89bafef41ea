/*
 * Walks a slash-separated path down the scene tree, making missing levels on request. The string
 * overload splits the path, and the vector overload descends one level per name to the last
 * object.
 */
#include "framework/core/singletons/singleton.h"

namespace Velorn {

engine::GameObject* GameObjectHelper::FindGameObject(engine::GameObject* root, std::string_view path,
                                                     bool build, bool dontDestroy) {
    if (path.empty()) return nullptr;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // "[Tools]/PoolMgr" gives two names; a trailing or doubled slash adds an empty one,
        // treated like any other.
        parts.emplace_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return FindGameObject(root, parts, 0, build, dontDestroy);
}

engine::GameObject* GameObjectHelper::FindGameObject(engine::GameObject* root,
                                                     const std::vector<std::string>& subPath, size_t index,
                                                     bool build, bool dontDestroy) {
    engine::GameObject* at = root;
    for (size_t i = index; i < subPath.size(); ++i) {
        const std::string& name = subPath[i];
        engine::GameObject* next = nullptr;
        // Only the first name can meet a null parent, since at is set after each level.
        if (!at) {
            next = engine::GameObject::Find(name);
        } else {
            for (size_t c = 0; c < at->childCount(); ++c) {
                engine::GameObject* child = at->GetChild(c);
                if (!child->IsDestroyed() && child->name() == name) {
                    next = child;
                    break;
                }
            }
        }
        if (!next && build) {
            next = engine::GameObject::Create(name, at);
            // Deeper levels need no mark, as children survive a scene load with their top object.
            // A first level that was found, not made, is left unmarked.
            if (i == 0 && dontDestroy) engine::Object::DontDestroyOnLoad(next);
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

}  // namespace Velorn
