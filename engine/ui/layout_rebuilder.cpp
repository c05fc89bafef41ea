/*
 * Keeps one static list of registered controllers and turns it into a sorted job list for each
 * rebuild. Both rebuild calls end in Run and differ only in the subtree they cover. Run works on a
 * snapshot, so a SetLayout that registers or unregisters controllers does not disturb the loop.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct Entry {
    Component* owner;
    ILayoutController* controller;
};

std::vector<Entry>& Controllers() {
    static std::vector<Entry> list;
    return list;
}

int Depth(const GameObject* go) {
    int d = 0;
    for (const GameObject* at = go->parent(); at; at = at->parent())
        ++d;
    return d;
}

void Run(const RectTransform* root) {
    struct Job {
        int depth;
        int pass;
        size_t order;
        WeakHandle owner;
        ILayoutController* controller;
    };
    static std::vector<Job> jobs;
    jobs.clear();
    auto& list = Controllers();
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* go = list[i].owner->gameObject();
        // A null root takes every controller; otherwise the root's own object counts as well as
        // those below it.
        if (root && go != root->gameObject() && !go->IsChildOf(root->gameObject())) continue;
        jobs.push_back(
            {Depth(go), list[i].controller->layoutPass(), i, list[i].owner->handle(), list[i].controller});
    }
    // A controller at depth 3 runs before one at depth 1; at equal depth, pass 0 runs before pass
    // 1. The list index breaks the remaining ties, because std::sort alone would leave their order
    // open.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.order < b.order;
    });
    // A controller may disable or destroy another: each is checked before it runs.
    for (size_t i = 0; i < jobs.size(); ++i) {
        auto* owner = static_cast<Component*>(jobs[i].owner.GetAlive());
        if (!owner || !owner->isActiveAndEnabled()) continue;
        ILayoutController* c = jobs[i].controller;
        World::GuardCall([c] { c->SetLayout(); });
    }
}

}  // namespace

void LayoutRebuilder::Register(Component* owner, ILayoutController* controller) {
    Controllers().push_back({owner, controller});
}

void LayoutRebuilder::Unregister(ILayoutController* controller) {
    std::erase_if(Controllers(), [controller](const Entry& e) { return e.controller == controller; });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Run(root);
}

void LayoutRebuilder::RebuildAll() {
    if (!Controllers().empty()) Run(nullptr);
}

}  // namespace engine
