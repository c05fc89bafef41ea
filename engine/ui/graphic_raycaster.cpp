#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

std::vector<GraphicRaycaster*>& Enabled() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}

struct Query {
    Vector2 screenPoint;
    UICamera* camera = nullptr;
    // Only graphics of this canvas are hit; nullptr: those of any canvas with an enabled raycaster.
    const Canvas* onlyCanvas = nullptr;
    std::vector<RaycastResult>* results = nullptr;
    int depth = 0;
};

struct Frame {
    Canvas* owner = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    int sortingOrder = 0;
    int sortingLayer = 0;
};

// Canvas groups and filters on the object and its parents decide whether a hit stands.
bool PassesFilters(const GameObject* go, Vector2 sp, UICamera* cam) {
    bool groupsIgnored = false;
    for (const GameObject* at = go; at; at = at->parent()) {
        bool stopGroups = false;
        for (size_t i = 0; i < at->componentCount(); ++i) {
            Component* c = at->GetComponentAt(i);
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
                if (groupsIgnored) continue;
                if (!g->blocksRaycasts) return false;
                if (g->ignoreParentGroups) stopGroups = true;
            } else if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c)) {
                if (!f->IsRaycastLocationValid(sp, cam)) return false;
            }
        }
        if (stopGroups) groupsIgnored = true;
    }
    return true;
}

void Walk(GameObject* go, Vector3 local, Frame frame, Query& q) {
    RectTransform* rt = AsRectTransform(go->transform());
    if (rt) {
        if (Canvas* c = rt->canvasRole()) {
            frame.owner = c;
            frame.raycaster = nullptr;
            // The event system asks the enabled raycasters; a raycaster asked directly answers for
            // its own canvas whether it is enabled or not.
            if (auto* r = c->GetComponent<GraphicRaycaster>();
                r && (q.onlyCanvas ? q.onlyCanvas == c : r->isActiveAndEnabled()))
                frame.raycaster = r;
            frame.sortingOrder = c->sortingOrder();
            frame.sortingLayer = c->sortingLayerID;
        }
        if (Graphic* g = rt->graphicRole()) {
            int depth = ++q.depth;
            if (g->raycastTarget && frame.raycaster && rt->rect().Contains({local.x, local.y}) &&
                PassesFilters(go, q.screenPoint, q.camera)) {
                RaycastResult r;
                r.gameObject = go;
                r.module = frame.raycaster;
                r.depth = depth;
                r.sortingOrder = frame.sortingOrder;
                r.sortingLayer = frame.sortingLayer;
                r.screenPosition = q.screenPoint;
                r.worldPosition = rt->TransformPoint({local.x, local.y, 0});
                q.results->push_back(r);
            }
        }
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* child = go->GetChild(i);
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        Walk(child, InverseLocalPoint(child->transform(), local), frame, q);
    }
}

void WalkRoot(Canvas* root, Query& q) {
    GameObject* go = root->gameObject();
    if (!go->activeInHierarchy()) return;
    q.camera = root->eventCamera();
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(root->rectTransform(), q.screenPoint,
                                                                  q.camera, world))
        return;
    Walk(go, root->transform()->InverseTransformPoint(world), Frame{}, q);
}

// Sibling indices from the scene root down: orders root canvases as the hierarchy does.
bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    auto path = [](const GameObject* g) {
        std::vector<int> p;
        for (; g; g = g->parent())
            p.push_back(g->GetSiblingIndex());
        std::reverse(p.begin(), p.end());
        return p;
    };
    return path(a) < path(b);
}

void SortTopmostFirst(std::vector<RaycastResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (size_t i = 0; i < results.size(); ++i)
        results[i].index = static_cast<int>(i);
}

}  // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::enabledRaycasters() {
    return Enabled();
}

void GraphicRaycaster::OnEnable() {
    Enabled().push_back(this);
}

void GraphicRaycaster::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

UICamera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || IsDestroyed()) return;
    // The depth of a graphic counts over its root canvas's whole tree, nested canvases included.
    std::vector<RaycastResult> mine;
    Query q;
    q.screenPoint = eventData.position;
    q.onlyCanvas = c;
    q.results = &mine;
    WalkRoot(c->rootCanvas(), q);
    SortTopmostFirst(mine);
    results.insert(results.end(), mine.begin(), mine.end());
}

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    static std::vector<Canvas*> roots;
    roots.clear();
    for (GraphicRaycaster* r : Enabled()) {
        Canvas* c = r->canvas();
        if (!c || !c->isActiveAndEnabled()) continue;
        Canvas* root = c->rootCanvas();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    if (roots.size() > 1)
        std::sort(roots.begin(), roots.end(),
                  [](Canvas* a, Canvas* b) { return HierarchyBefore(a->gameObject(), b->gameObject()); });
    Query q;
    q.screenPoint = screenPoint;
    q.results = &results;
    // Depths go on across root canvases, so that of two canvases at one sorting order the later in
    // the hierarchy is on top.
    for (Canvas* root : roots)
        WalkRoot(root, q);
    SortTopmostFirst(results);
}

}  // namespace engine

namespace engine {
bool RaycastResult::isValid() const {
    return module && gameObject;
}
}  // namespace engine
