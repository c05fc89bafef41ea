// GraphicRaycaster: makes the graphics of the canvas on its object receive pointer raycasts. A
// component of a canvas's object; the enabled ones are listed for the event system.
//
// A raycast walks the canvas tree in drawing order (parents before children, children in sibling
// order), so that each graphic's depth is its place in that order. A graphic is hit when it is
// active and enabled, a raycast target, its nearest canvas has an enabled raycaster, the point lies
// in its rectangle, and every canvas group and raycast filter (masks among them) on it and its
// parents lets the point through. Layers play no part. Hits come topmost first: higher canvas
// sorting order, then greater depth. The tree's graphics are read once into a list of boxes
// (CanvasHitList) that serves every raycast until the tree changes.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Canvas;
class PointerEventData;
class UICamera;

class GraphicRaycaster : public Component {
  public:
    // The hits of this raycaster's canvas at the pointer's position, appended to `results` sorted
    // topmost first. Asked directly, a disabled raycaster answers too (as long as its canvas is
    // active): disabling one only keeps the event system from asking it.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    UICamera* eventCamera() const;
    Canvas* canvas() const;

    // Engine-internal: every enabled raycaster's hits at `screenPoint`, topmost first (results are
    // cleared first).
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    static const std::vector<GraphicRaycaster*>& enabledRaycasters();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
