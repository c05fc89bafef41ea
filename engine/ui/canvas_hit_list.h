// CanvasHitList: the graphics of one root canvas's tree in drawing order (parents before children,
// children in sibling order, inactive subtrees left out), each with a box in the root canvas's own
// space outside which a point can never hit it. A raycast tests the boxes one after the other and
// looks closer only at the few graphics whose box holds the point, instead of walking the tree and
// working each point out through every transform. A box is exact up to a small margin where every
// transform from the root down is unturned with a scale of its own; under a turned or flat
// transform it is the whole plane. Made from the tree as it stands; the lists of every root canvas
// are kept together until the shape of the scene changes. When only transforms moved, the boxes
// of what lies under each moved transform are worked out again in place, so that a tree that
// animates a few graphics costs those graphics, not the whole tree.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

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

    // The list of the root canvas's tree now; holding it keeps it as it was while the scene changes.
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
    // Every object of the tree the list holds, in drawing order, with where its subtree ends.
    struct Node {
        Transform* transform;
        // The parent's node; -1 for the root.
        int parent;
        // One past the last node under it.
        uint32_t end;
        // Its graphic's entry; -1 without one.
        int entry;
    };
    void Add(const GameObject* go, const Placement& at, int canvas, int parent);
    // The node of `transform` in this list, or -1.
    int NodeOf(const Transform* transform) const;
    // Works the boxes under the nodes out again, as the transforms stand now.
    void Refresh(std::vector<int>& movedNodes);
    Placement PlacementOf(int node) const;

    std::vector<Box> boxes_;
    std::vector<Entry> entries_;
    std::vector<Canvas*> canvases_;
    std::vector<Node> nodes_;
};

}  // namespace engine
