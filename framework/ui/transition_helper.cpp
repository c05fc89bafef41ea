/*
 * Holds the panel being left by a weak handle, so prePanel() gives null once it is gone, and
 * passes the builder itself to the transition panel.
 */
#include "framework/ui/transition_helper.h"

#include "framework/ui/abstract_panel.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

TransitionHelper::OpenParam& TransitionHelper::OpenParam::SetPrePanel(AbstractPanel* panel) {
    m_PrePanel = panel ? panel->handle() : engine::WeakHandle();
    return *this;
}

AbstractPanel* TransitionHelper::OpenParam::prePanel() const {
    return static_cast<AbstractPanel*>(m_PrePanel.GetAlive());
}

void TransitionHelper::OpenParam::Open() {
    // shared_from_this needs a shared_ptr that already owns the builder, so create it with
    // CreateBuilder, not on the stack.
    UIMgr::S()->OpenTopPanel(EngineUI::TransitionPanel, nullptr, engine::ObjectArray{shared_from_this()});
}

}  // namespace Velorn
