#include "engine/ui/canvas_hit_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene_revision.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Where an object's own space lies in the root canvas's space, axis by axis: a point p of the object
// is offset + scale * p of the root, while every transform on the way down is unturned and scaled on
// both axes (then no other axis plays into an axis). Worked out in double, so that its boxes hold
// whatever the float steps of a raycast find, given a margin.
struct CanvasHitList::Placement {
    bool bounded = true;
    double offsetX = 0, offsetY = 0;
    double scaleX = 1, scaleY = 1;
    // The sum of the sizes of the terms in the offsets, which the float steps' rounding scales with.
    double magnitude = 0;

    Placement Then(const Transform* t) const {
        Placement next = *this;
        Vector3 p = t->localPosition();
        Vector3 s = t->localScale();
        if (!bounded || !(t->localRotation() == Quaternion::identity()) || s.x == 0 || s.y == 0) {
            next.bounded = false;
            return next;
        }
        next.offsetX = offsetX + scaleX * p.x;
        next.offsetY = offsetY + scaleY * p.y;
        next.scaleX = scaleX * s.x;
        next.scaleY = scaleY * s.y;
        next.magnitude = magnitude + std::fabs(scaleX * p.x) + std::fabs(scaleY * p.y);
        return next;
    }

    Box BoxOf(const Rect& r) const {
        constexpr float inf = std::numeric_limits<float>::infinity();
        const Box everywhere{-inf, -inf, inf, inf};
        if (!bounded) return everywhere;
        double x0 = offsetX + scaleX * r.x, x1 = offsetX + scaleX * (static_cast<double>(r.x) + r.width);
        double y0 = offsetY + scaleY * r.y, y1 = offsetY + scaleY * (static_cast<double>(r.y) + r.height);
        double xLo = x0 < x1 ? x0 : x1, xHi = x0 < x1 ? x1 : x0;
        double yLo = y0 < y1 ? y0 : y1, yHi = y0 < y1 ? y1 : y0;
        // Far wider than the rounding of a few float steps, and far narrower than anything on screen.
        double margin =
            1e-3 + 1e-4 * (std::fabs(xLo) + std::fabs(xHi) + std::fabs(yLo) + std::fabs(yHi) + magnitude);
        Box box{static_cast<float>(xLo - margin), static_cast<float>(yLo - margin),
                static_cast<float>(xHi + margin), static_cast<float>(yHi + margin)};
        if (!std::isfinite(box.xMin) || !std::isfinite(box.yMin) || !std::isfinite(box.xMax) ||
            !std::isfinite(box.yMax))
            return everywhere;
        return box;
    }
};

namespace {

struct Lists {
    uint64_t shape = 0;
    uint64_t revision = 0;
    std::vector<std::pair<const Canvas*, std::shared_ptr<CanvasHitList>>> byRoot;
    // Lists let go of at the last change that no raycast holds any more: made again in place, they
    // keep their room, so that a tree that changes every frame costs no allocations.
    std::vector<std::shared_ptr<CanvasHitList>> spare;
    // Kept between rounds for their room too.
    std::vector<Transform*> moved;
    std::vector<int> movedNodes;
};

Lists& Kept() {
    static Lists lists;
    return lists;
}

}  // namespace

std::shared_ptr<const CanvasHitList> CanvasHitList::Of(const Canvas* root) {
    Lists& kept = Kept();
    if (kept.shape != SceneRevision::Shape()) {
        for (auto& [canvas, list] : kept.byRoot) {
            if (list.use_count() == 1) kept.spare.push_back(std::move(list));
        }
        kept.byRoot.clear();
        kept.shape = SceneRevision::Shape();
        kept.revision = SceneRevision::Current();
        // The lists made from now on see those moves.
        SceneRevision::TakeMoved(kept.moved);
    } else if (kept.revision != SceneRevision::Current()) {
        SceneRevision::TakeMoved(kept.moved);
        for (auto& [canvas, list] : kept.byRoot) {
            kept.movedNodes.clear();
            for (const Transform* t : kept.moved) {
                if (int node = list->NodeOf(t); node >= 0) kept.movedNodes.push_back(node);
            }
            if (kept.movedNodes.empty()) continue;
            // A raycast still walks this list (one asked from inside a filter): it keeps it as it was.
            if (list.use_count() > 1) list = std::make_shared<CanvasHitList>(*list);
            list->Refresh(kept.movedNodes);
        }
        kept.revision = SceneRevision::Current();
    }
    for (const auto& [canvas, list] : kept.byRoot) {
        if (canvas == root) return list;
    }
    std::shared_ptr<CanvasHitList> list;
    if (kept.spare.empty()) {
        list = std::make_shared<CanvasHitList>();
    } else {
        list = std::move(kept.spare.back());
        kept.spare.pop_back();
        list->boxes_.clear();
        list->entries_.clear();
        list->canvases_.clear();
        list->nodes_.clear();
    }
    // Making a list only reads the tree, so the revision it was made at still stands.
    list->Add(root->gameObject(), Placement{}, -1, -1);
    kept.byRoot.emplace_back(root, list);
    return list;
}

void CanvasHitList::Add(const GameObject* go, const Placement& at, int canvas, int parent) {
    const int node = static_cast<int>(nodes_.size());
    Transform* transform = go->transform();
    transform->hitListNode = static_cast<uint32_t>(node);
    nodes_.push_back({transform, parent, 0, -1});
    if (RectTransform* rt = AsRectTransform(transform)) {
        if (Canvas* c = rt->canvasRole()) {
            canvas = static_cast<int>(canvases_.size());
            canvases_.push_back(c);
        }
        if (Graphic* g = rt->graphicRole()) {
            nodes_.back().entry = static_cast<int>(entries_.size());
            entries_.push_back({rt, g, static_cast<int>(entries_.size()) + 1, canvas});
            boxes_.push_back(at.BoxOf(rt->rect()));
        }
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        const GameObject* child = go->GetChild(i);
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        Add(child, at.Then(child->transform()), canvas, node);
    }
    nodes_[static_cast<size_t>(node)].end = static_cast<uint32_t>(nodes_.size());
}

int CanvasHitList::NodeOf(const Transform* transform) const {
    const uint32_t node = transform->hitListNode;
    return node < nodes_.size() && nodes_[node].transform == transform ? static_cast<int>(node) : -1;
}

CanvasHitList::Placement CanvasHitList::PlacementOf(int node) const {
    // The root's own space is the list's space; each node below it takes its transform in turn.
    if (node <= 0) return Placement{};
    return PlacementOf(nodes_[static_cast<size_t>(node)].parent).Then(nodes_[static_cast<size_t>(node)].transform);
}

void CanvasHitList::Refresh(std::vector<int>& movedNodes) {
    // In drawing order, so that a node under one already worked out is passed over.
    std::sort(movedNodes.begin(), movedNodes.end());
    // Kept for its room: a tree that animates asks for this every frame.
    static std::vector<Placement> placements;
    uint32_t covered = 0;
    for (int moved : movedNodes) {
        const auto first = static_cast<uint32_t>(moved);
        if (first < covered) continue;
        const Node& top = nodes_[first];
        // The root's placement is no transform's; what lies under it keeps its own.
        const uint32_t end = first == 0 ? 1 : top.end;
        placements.resize(end - first);
        placements[0] = PlacementOf(moved);
        for (uint32_t n = first; n < end; ++n) {
            const Node& node = nodes_[n];
            if (n > first) {
                placements[n - first] =
                    placements[static_cast<uint32_t>(node.parent) - first].Then(node.transform);
            }
            if (node.entry >= 0) {
                const Entry& e = entries_[static_cast<size_t>(node.entry)];
                boxes_[static_cast<size_t>(node.entry)] = placements[n - first].BoxOf(e.rect->rect());
            }
        }
        covered = std::max(covered, end);
    }
}

}  // namespace engine
