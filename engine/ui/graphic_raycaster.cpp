#include "engine/ui/graphic_raycaster.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/scene_revision.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_hit_list.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

std::vector<GraphicRaycaster*>& Enabled() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}

enum class FilterKind : uint8_t { None, Group, Image, Filter };

// Whether a component is a canvas group, an image (a filter by its alpha threshold), another raycast
// filter, or neither. That follows from its class alone, so it is worked out once per class (a cast
// across the class tree costs far more than the rest of a hit test) and remembered in a small table
// by the class's type record. Groups and images are then reached by a plain downcast, other filters
// by the component lookups' remembered cast.
FilterKind KindOf(const Component* c) {
    struct Known {
        const std::type_info* type = nullptr;
        FilterKind kind = FilterKind::None;
    };
    static Known known[64];
    const std::type_info* type = &typeid(*c);
    Known& slot = known[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type != type) {
        FilterKind kind = dynamic_cast<const CanvasGroup*>(c)            ? FilterKind::Group
                          : dynamic_cast<const Image*>(c)                ? FilterKind::Image
                          : dynamic_cast<const ICanvasRaycastFilter*>(c) ? FilterKind::Filter
                                                                         : FilterKind::None;
        slot = {type, kind};
    }
    return slot.kind;
}

// Canvas groups and filters on the object and its parents decide whether a hit stands.
bool PassesFilters(const GameObject* go, Vector2 sp, UICamera* cam) {
    bool groupsIgnored = false;
    for (const GameObject* at = go; at; at = at->parent()) {
        bool stopGroups = false;
        for (size_t i = 0; i < at->componentCount(); ++i) {
            Component* c = at->GetComponentAt(i);
            FilterKind kind = KindOf(c);
            if (kind == FilterKind::None) continue;
            // Most images refuse nothing; they cost no more than a plain graphic.
            if (kind == FilterKind::Image && static_cast<Image*>(c)->alphaHitTestMinimumThreshold <= 0)
                continue;
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (kind == FilterKind::Group) {
                auto* g = static_cast<CanvasGroup*>(c);
                if (groupsIgnored) continue;
                if (!g->blocksRaycasts) return false;
                if (g->ignoreParentGroups) stopGroups = true;
            } else if (kind == FilterKind::Image) {
                if (!static_cast<Image*>(c)->IsRaycastLocationValid(sp, cam)) return false;
            } else if (!detail::ComponentCast<ICanvasRaycastFilter>(c)->IsRaycastLocationValid(sp, cam)) {
                return false;
            }
        }
        if (stopGroups) groupsIgnored = true;
    }
    return true;
}

// The root-space point in the object's own space, step by step down from the root, as the walk of
// the tree would find it.
Vector3 LocalPoint(const GameObject* go, const GameObject* root, Vector3 rootPoint) {
    if (go == root || !go->parent()) return rootPoint;
    return InverseLocalPoint(go->transform(), LocalPoint(go->parent(), root, rootPoint));
}

// What a canvas of the tree contributes to its graphics' hits, looked up once per raycast and only
// for canvases with a graphic under the point.
struct CanvasFrame {
    bool known = false;
    GraphicRaycaster* raycaster = nullptr;
    int sortingOrder = 0;
    int sortingLayer = 0;
};

struct Query {
    Vector2 screenPoint;
    // Only graphics of this canvas are hit; nullptr: those of any canvas with an enabled raycaster.
    const Canvas* onlyCanvas = nullptr;
    std::vector<RaycastResult>* results = nullptr;
    // Depths go on across root canvases.
    int depthBase = 0;
};

void RaycastRoot(Canvas* root, Query& q) {
    GameObject* go = root->gameObject();
    if (!go->activeInHierarchy()) return;
    UICamera* camera = root->eventCamera();
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(root->rectTransform(), q.screenPoint,
                                                                  camera, world))
        return;
    const Vector3 rootPoint = root->transform()->InverseTransformPoint(world);
    const std::shared_ptr<const CanvasHitList> list = CanvasHitList::Of(root);
    // On the stack, so that a raycast from inside a filter has frames of its own.
    const size_t canvasCount = list->canvases().size();
    CanvasFrame few[32];
    std::unique_ptr<CanvasFrame[]> many;
    CanvasFrame* frames =
        canvasCount <= std::size(few) ? few : (many = std::make_unique<CanvasFrame[]>(canvasCount)).get();
    const uint64_t revision = SceneRevision::Current();
    list->ForEachCandidate({rootPoint.x, rootPoint.y}, [&](const CanvasHitList::Entry& e) {
        // A filter may have changed the tree; the list no longer says what is in it.
        if (SceneRevision::Current() != revision || !e.graphic->raycastTarget || e.canvas < 0) return;
        CanvasFrame& frame = frames[e.canvas];
        if (!frame.known) {
            Canvas* c = list->canvases()[static_cast<size_t>(e.canvas)];
            frame.known = true;
            // The event system asks the enabled raycasters; a raycaster asked directly answers for
            // its own canvas whether it is enabled or not.
            if (auto* r = c->GetComponent<GraphicRaycaster>();
                r && (q.onlyCanvas ? q.onlyCanvas == c : r->isActiveAndEnabled()))
                frame.raycaster = r;
            frame.sortingOrder = c->sortingOrder();
            frame.sortingLayer = c->sortingLayerID;
        }
        if (!frame.raycaster) return;
        GameObject* hit = e.rect->gameObject();
        Vector3 local = LocalPoint(hit, go, rootPoint);
        if (!e.rect->rect().Contains({local.x, local.y})) return;
        RaycastResult r;
        r.gameObject = hit;
        r.module = frame.raycaster;
        r.depth = q.depthBase + e.depth;
        r.sortingOrder = frame.sortingOrder;
        r.sortingLayer = frame.sortingLayer;
        r.screenPosition = q.screenPoint;
        r.worldPosition = e.rect->TransformPoint({local.x, local.y, 0});
        // Filters come last: they may run code of any kind.
        if (PassesFilters(hit, q.screenPoint, camera)) q.results->push_back(r);
    });
    q.depthBase += static_cast<int>(list->graphicCount());
}

// Orders root canvases as the hierarchy does: by sibling indices from the scene root down.
bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    auto depthOf = [](const GameObject* g) {
        int d = 0;
        for (; g->parent(); g = g->parent())
            ++d;
        return d;
    };
    int da = depthOf(a), db = depthOf(b);
    const GameObject* deeper = da > db ? a : b;
    for (int i = std::abs(da - db); i > 0; --i)
        deeper = deeper->parent();
    // An ancestor comes before what lies under it.
    if (deeper == (da > db ? b : a)) return da < db;
    const GameObject* x = da > db ? deeper : a;
    const GameObject* y = da > db ? b : deeper;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

// Topmost first: higher sorting layer, then higher sorting order, then greater depth. Depths are
// unique within one raycast, so the order is total and needs no stable sort (nor its buffer).
void SortTopmostFirst(std::vector<RaycastResult>& results, size_t first) {
    auto begin = results.begin() + static_cast<std::ptrdiff_t>(first);
    // Hits arrive in drawing order: reversed, most of them stand where they belong.
    std::reverse(begin, results.end());
    std::sort(begin, results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (size_t i = first; i < results.size(); ++i)
        results[i].index = static_cast<int>(i - first);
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
    const size_t first = results.size();
    Query q;
    q.screenPoint = eventData.position;
    q.onlyCanvas = c;
    q.results = &results;
    RaycastRoot(c->rootCanvas(), q);
    SortTopmostFirst(results, first);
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
        RaycastRoot(root, q);
    SortTopmostFirst(results, 0);
}

}  // namespace engine

namespace engine {
bool RaycastResult::isValid() const {
    return module && gameObject;
}
}  // namespace engine
