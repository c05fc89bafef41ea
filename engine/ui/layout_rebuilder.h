// LayoutRebuilder: runs the layout controllers (layout groups, content size fitters) of the
// canvases: every frame in the presentation phase, or at once for one subtree. Deeper controllers
// run first, so that a parent lays out children whose sizes are already settled; on one object the
// size fitter runs before the layout group.
#pragma once
#include <vector>

namespace engine {

class Component;
class RectTransform;

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
    // Lower runs first among controllers at the same depth.
    virtual int layoutPass() const = 0;
};

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildAll();
    // Engine-internal: controllers register while enabled.
    static void Register(Component* owner, ILayoutController* controller);
    static void Unregister(ILayoutController* controller);
};

}  // namespace engine
