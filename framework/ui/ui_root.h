// UIRoot: the scene root of the user interface: the holder of every panel, the holder templates
// are instantiated under before they are bound, the layer counters panels draw their sort index
// from and the off-screen parking positions of hidden panels. A component of the root object made
// from the UI root template (or placed in a scene); the counters always start at their values below.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_camera.h"
#include "framework/ui/panel_enums.h"

namespace Velorn {

class UIRoot : public engine::Component {
  public:
    static constexpr int TOP_PANEL_INDEX = 10000000;
    static constexpr int GM_PANEL_INDEX = 20000000;
    // Where the floating-message panels pin themselves, above every Top panel.
    static constexpr int FLOAT_PANEL_INDEX = 20000001;

    // Set in the template.
    engine::Ref<engine::GameObject> m_PanelRoot;
    engine::Ref<engine::GameObject> m_HideRoot;
    engine::Ref<engine::UICamera> m_UICamera;
    engine::Ref<engine::Canvas> m_RootCanvas;

    engine::GameObject* panelRoot() const { return m_PanelRoot.get(); }
    engine::GameObject* hideRoot() const { return m_HideRoot.get(); }
    engine::UICamera* uiCamera() const { return m_UICamera.get(); }
    engine::Canvas* rootCanvas() const { return m_RootCanvas.get(); }

    // Bottom: 0; Auto and Top: the layer's counter grows by 10 and is answered; any other value:
    // the Auto counter as it stands.
    int RequireNextPanelSortingOrder(PanelType panelType);
    // Steps a layer's counter back when `sortingIndex` is the last index it handed out.
    void ReleasePanelSortingOrder(int sortingIndex);
    // The next parking position, 1000 above the last one.
    engine::Vector3 RequireNextFreePos();
    // Reclaims the last parking position handed out; any other position changes nothing.
    void ReleaseFreePos(engine::Vector3 pos);

    int autoPanelOrder() const { return m_AutoPanelOrder; }
    int topPanelOrder() const { return m_TopPanelOrder; }
    engine::Vector3 nextFreePos() const { return m_NextFreePos; }

  private:
    int m_AutoPanelOrder = 10;
    int m_TopPanelOrder = TOP_PANEL_INDEX;
    engine::Vector3 m_NextFreePos{5000.0f, 5000.0f, 0.0f};
};

}  // namespace Velorn
