/*
 * Stores the listener passed at open and reports the panel's sorting order to it.
 */
#include "framework/ui/panels/highlight_mask_panel.h"

#include <functional>

namespace Velorn {

void HighlightMaskPanel::OnPanelOpen(const engine::ObjectArray& args) {
    // Opening without arguments keeps the earlier listener. An empty std::function becomes an
    // empty Run, which the check in OnSortingLayerUpdate then skips.
    if (!args.empty()) {
        if (const auto* listener = engine::ArgAs<Run<int>>(args, 0))
            m_OnSortingLayerUpdateListener = *listener;
        else if (const auto* function = engine::ArgAs<std::function<void(int)>>(args, 0))
            m_OnSortingLayerUpdateListener = *function ? Run<int>(*function) : Run<int>();
        else
            m_OnSortingLayerUpdateListener = nullptr;
    }
    OnSortingLayerUpdate();
}

void HighlightMaskPanel::OnSortingLayerUpdate() {
    if (m_OnSortingLayerUpdateListener) m_OnSortingLayerUpdateListener(sortingOrder());
}

}  // namespace Velorn
