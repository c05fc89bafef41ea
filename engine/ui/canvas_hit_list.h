// CanvasHitList: the graphics of one root canvas's tree in drawing order (parents before children,
// children in sibling order, inactive subtrees left out), each with a box in the root canvas's own
// space outside which a point can never hit it. A raycast tests the boxes one after the other and
// looks closer only at the few graphics whose box holds the point, instead of walking the tree and
// working each point out through every transform. A box is exact up to a small margin where every
// transform from the root down is unturned with a scale of its own; under a turned or flat
// transform it is the whole plane. Made from the tree as it stands; the lists of every root canvas
// are kept together until the scene revision moves on.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

class CanvasHitList {
  public:
    struct Box {
        float xMin, yMin, xMax, yMax;
        bool Holds(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    };
    struct Entry {
        RectTransform* rect;
        Graphic* graphic;
        // Its place in drawing order among the graphics of the tree, from 1.
        int depth;
        // Its nearest canvas, by position in canvases().
        int canvas;
    };

    // The list of the root canvas's tree now; holding it keeps it valid while the scene changes.
    static std::shared_ptr<const CanvasHitList> Of(const Canvas* root);

    // Calls visit(entry) for each graphic whose box holds the root-space point, in drawing order.
    template <class Visit>
    void ForEachCandidate(Vector2 rootPoint, Visit&& visit) const {
        for (size_t i = 0; i < boxes_.size(); ++i) {
            if (boxes_[i].Holds(rootPoint)) visit(entries_[i]);
        }
    }
    size_t graphicCount() const { return entries_.size(); }
    // The canvases of the tree (the root first), the owners that entries name.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

  private:
    struct Placement;
    void Add(const GameObject* go, const Placement& at, int canvas);

    std::vector<Box> boxes_;
    std::vector<Entry> entries_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
