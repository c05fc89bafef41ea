// HighlightMaskPanel: the guide's darkening mask. It tells the listener it was opened with its
// sorting order at each open and whenever its canvases are renumbered, so that the guide can lift
// the highlighted element just above it.
#pragma once
#include "framework/core/events/run.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class HighlightMaskPanel : public AbstractPanel {
  public:
    const Run<int>& sortingLayerUpdateListener() const { return m_OnSortingLayerUpdateListener; }

  protected:
    // Open argument 0, a Run<int> (or a std::function<void(int)>), becomes the listener; anything
    // else there clears it.
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnSortingLayerUpdate() override;

  private:
    Run<int> m_OnSortingLayerUpdateListener;
};

}  // namespace Velorn
