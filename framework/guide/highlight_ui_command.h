// HighlightUICommand: darkens the screen with the highlight mask panel and lifts its target node
// just above it, on a canvas of the node's own (added when it has none) with a raycaster so that
// it still takes taps. The mask tells its sorting order at its open and at every re-sort, and the
// order is applied again every 0.1 s against other code that renumbers canvases. While running it
// owns the mask panel, what it added to the node and that timer.
#pragma once
#include <memory>

#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class HighlightUICommand : public AbstractGuideCommand {
  public:
    static constexpr float ReapplyInterval = 0.1f;

    // [finder, needClose (lenient bool, default true)]
    void SetParam(const engine::ObjectArray& pv) override;

    engine::Canvas* canvas() const { return m_Canvas.get(); }
    int panelOrder() const { return m_PanelOrder; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

  private:
    void OnSortingLayerUpdate(int sortingOrder);
    void OnReapply(int tick);
    void ApplyOrder();
    void PostReapply();

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Ref<engine::Canvas> m_Canvas;
    bool m_AddedCanvas = false;
    int m_CanvasPreSortingOrder = -1;
    engine::Ref<engine::GraphicRaycaster> m_Raycaster;
    bool m_AddedRaycaster = false;
    int m_PanelOrder = 0;
    engine::Connection m_Timer;
};

}  // namespace Velorn
