/*
 * Lifts a target node above the highlight mask and puts it back afterwards. OnStart prepares the
 * node's canvas and raycaster, then opens the mask with a listener through which the mask reports
 * its sorting order. Each report applies that order and starts a timer that renews itself through
 * OnReapply. OnFinish uses the two "added" flags to tell what to destroy from what belonged to the
 * node, and clearing m_Canvas makes late callbacks do nothing.
 */
#include "framework/guide/highlight_ui_command.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer_connection.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void HighlightUICommand::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("HighlightUICommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideParam::Finder(pv, 0);
    if (pv.size() >= 2) m_NeedClose = GuideParam::LenientBool(pv, 1);
}

void HighlightUICommand::OnStart() {
    engine::RectTransform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    // Without a node the mask is not opened either, so the screen does not go dark with nothing to
    // tap.
    if (!node) return;
    engine::GameObject* go = node->gameObject();
    if (auto* own = go->GetComponent<engine::Canvas>()) {
        m_Canvas = own;
        m_AddedCanvas = false;
        // Kept for OnFinish: a canvas at 3 under a mask at 100 runs at 101 and returns to 3.
        m_CanvasPreSortingOrder = own->sortingOrder();
    } else {
        auto* added = go->AddComponent<engine::Canvas>();
        added->overrideSorting = true;
        m_Canvas = added;
        m_AddedCanvas = true;
    }
    if (auto* own = go->GetComponent<engine::GraphicRaycaster>()) {
        m_Raycaster = own;
        m_AddedRaycaster = false;
    } else {
        m_Raycaster = go->AddComponent<engine::GraphicRaycaster>();
        m_AddedRaycaster = true;
        // The panel's input state (interactive or not) reaches the new raycaster at the next pass.
        if (auto* panel = go->GetComponentInParent<AbstractPanel>())
            UIMgr::S()->SetPanelStateDirtyByPanelId(panel->GetParentPanelID());
    }
    // The listener holds the command weakly, so an open mask does not keep it alive.
    std::weak_ptr<HighlightUICommand> weak = WeakSelf<HighlightUICommand>();
    Run<int> listener([weak](int order) {
        if (auto self = weak.lock()) self->OnSortingLayerUpdate(order);
    });
    // Opened last, because an order reported before m_Canvas is set would be ignored.
    UIMgr::S()->OpenTopPanel(EngineUI::HighlightMaskPanel, nullptr, engine::ObjectArray{listener});
}

void HighlightUICommand::OnSortingLayerUpdate(int sortingOrder) {
    if (!m_Canvas) return;
    m_PanelOrder = sortingOrder;
    ApplyOrder();
    PostReapply();
}

void HighlightUICommand::OnReapply(int tick) {
    if (!m_Canvas) return;
    ApplyOrder();
    // Each tick posts the next one, so the chain lasts until m_Canvas is null or the timer is
    // reset.
    PostReapply();
}

void HighlightUICommand::ApplyOrder() {
    m_Canvas->overrideSorting = true;
    m_Canvas->sortingOrder(m_PanelOrder + 1);
}

void HighlightUICommand::PostReapply() {
    // One chain at a time, however often the mask re-sorts: the new timer replaces the one before.
    std::weak_ptr<HighlightUICommand> weak = WeakSelf<HighlightUICommand>();
    m_Timer = TimerConnection(Timer::S()->Post2Scale(Run<int>([weak](int tick) {
                                                         if (auto self = weak.lock()) self->OnReapply(tick);
                                                     }),
                                                     ReapplyInterval));
}

void HighlightUICommand::OnFinish(bool forceClean) {
    // With needClose false the mask stays open after a normal finish; forceClean closes it
    // regardless. Without a UI manager only the node is restored.
    if (UIMgr* mgr = UIMgr::Existing(); mgr && (m_NeedClose || forceClean))
        mgr->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
    if (m_Raycaster) {
        // The raycaster goes before the canvas, the reverse of the order in which they were added.
        if (m_AddedRaycaster) engine::Object::Destroy(m_Raycaster.get());
    }
    m_Raycaster = nullptr;
    if (m_Canvas) {
        if (m_AddedCanvas)
            engine::Object::Destroy(m_Canvas.get());
        else
            m_Canvas->sortingOrder(m_CanvasPreSortingOrder);
    }
    m_Canvas = nullptr;
    m_Timer.Reset();
}

}  // namespace Velorn
