#include "engine/ui/canvas_hit_list.h"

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
    uint64_t revision = 0;
    std::vector<std::pair<const Canvas*, std::shared_ptr<CanvasHitList>>> byRoot;
    // Lists let go of at the last change that no raycast holds any more: made again in place, they
    // keep their room, so that a tree that changes every frame costs no allocations.
    std::vector<std::shared_ptr<CanvasHitList>> spare;
};

Lists& Kept() {
    static Lists lists;
    return lists;
}

}  // namespace

std::shared_ptr<const CanvasHitList> CanvasHitList::Of(const Canvas* root) {
    Lists& kept = Kept();
    if (kept.revision != SceneRevision::Current()) {
        for (auto& [canvas, list] : kept.byRoot) {
            if (list.use_count() == 1) kept.spare.push_back(std::move(list));
        }
        kept.byRoot.clear();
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
    }
    // Making a list only reads the tree, so the revision it was made at still stands.
    list->Add(root->gameObject(), Placement{}, -1);
    kept.byRoot.emplace_back(root, list);
    return list;
}

void CanvasHitList::Add(const GameObject* go, const Placement& at, int canvas) {
    if (RectTransform* rt = AsRectTransform(go->transform())) {
        if (Canvas* c = rt->canvasRole()) {
            canvas = static_cast<int>(canvases_.size());
            canvases_.push_back(c);
        }
        if (Graphic* g = rt->graphicRole()) {
            entries_.push_back({rt, g, static_cast<int>(entries_.size()) + 1, canvas});
            boxes_.push_back(at.BoxOf(rt->rect()));
        }
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        const GameObject* child = go->GetChild(i);
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        Add(child, at.Then(child->transform()), canvas);
    }
}

}  // namespace engine
