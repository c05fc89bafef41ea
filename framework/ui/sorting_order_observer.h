// SortingOrderObserver: keeps a renderer that is not part of a canvas (a sprite, particles) drawing
// just above or below a canvas of its panel. A component placed in a panel's template; the panel
// calls it whenever its canvases are renumbered.
#pragma once
#include "engine/core/component.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace Velorn {

class SortingOrderObserver : public engine::Component {
  public:
    // Set in the template.
    engine::Ref<engine::Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    engine::Ref<engine::Renderer> m_Renderer;

    // The renderer's sorting order becomes the canvas's plus the offset; nothing when either is missing.
    virtual void OnSortingOrderUpdate();
};

}  // namespace Velorn
