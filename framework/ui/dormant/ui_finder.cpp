#include "framework/ui/dormant/ui_finder.h"

#include "framework/core/log/log.h"

namespace Velorn {

engine::Transform* UIFinder::Lookup(const engine::Transform* parent, std::string_view path) {
    if (!parent || !parent->gameObject()) return nullptr;
    engine::GameObject* node = parent->gameObject()->FindChild(path);
    return node ? node->transform() : nullptr;
}

void UIFinder::NotFound(std::string_view what, std::string_view name) {
    // The name is an argument, never part of the pattern: names may hold braces.
    Log::e("{0}{1}", what, name);
}

engine::Transform* UIFinder::FindTransform(const engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    engine::Transform* node = Lookup(parent, name);
    if (!node) NotFound("Error Not Find Obj:", name);
    return node;
}

}  // namespace Velorn
