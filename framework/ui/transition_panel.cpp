/*
 * Drives a transition as a chain of callbacks: each stage is started on the action, and the
 * action's report back to this handler starts the next. An action with transitionSameTime() false
 * covers first and loads afterwards; with true, the next panel is loaded and opened first, then
 * cover and uncover start together. Stages may report at once, so the whole chain, including the
 * closing, can run inside one call.
 */
#include "framework/ui/transition_panel.h"

#include "framework/resources/loading/res_loader.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void TransitionPanel::OnPanelOpen(const engine::ObjectArray& args) {
    const auto* builder = engine::ArgAs<TransitionHelper::OpenParamPtr>(args, 0);
    if (!builder || !*builder) {
        CloseSelfPanel();
        return;
    }
    m_OpenParam = *builder;
    m_Action = m_OpenParam->action();
    // This aliasing pointer is non-null but owns nothing, so resetting it never deletes the panel.
    if (!m_Action) m_Action = std::shared_ptr<ITransitionAction>(std::shared_ptr<void>(), this);
    m_Action->transitionHandler(this);
    m_Action->PrepareTransition();
}

void TransitionPanel::PrepareTransition() {
    transitionHandler()->OnTransitionPrepareFinish();
}

void TransitionPanel::TransitionIn(AbstractPanel* panel) {
    transitionHandler()->OnTransitionInFinish();
}

void TransitionPanel::TransitionOut(AbstractPanel* panel) {
    transitionHandler()->OnTransitionOutFinish();
}

void TransitionPanel::OnTransitionPrepareFinish() {
    if (!m_Action || !m_OpenParam) return;
    if (m_Action->transitionSameTime()) {
        LoadNextPanel();
    } else {
        m_Action->TransitionIn(m_OpenParam->prePanel());
    }
}

void TransitionPanel::OnTransitionInFinish() {
    if (!m_Action || !m_OpenParam) return;
    // Loading can run straight through to OnClose, which clears m_OpenParam; the local copy keeps
    // the builder for the check below.
    TransitionHelper::OpenParamPtr builder = m_OpenParam;
    if (!m_Action->transitionSameTime()) LoadNextPanel();
    if (builder->needClosePrePanel()) UIMgr::S()->ClosePanel(builder->prePanel());
}

void TransitionPanel::LoadNextPanel() {
    if (m_NextPanelResLoader) {
        m_NextPanelResLoader->ReleaseAllRes();
    } else {
        m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
    }
    int next = m_OpenParam->nextPanelUIID();
    // With no next panel the loading is skipped, and the chain goes on to uncovering with a null
    // panel.
    if (next < 0) {
        OnNextPanelResReady();
        return;
    }
    // An unregistered panel ends the run here: the screen stays covered.
    UIData* data = UIDataTable::Get(next);
    if (!data) return;
    UIMgr::CollectDynamicResource(*data, *m_NextPanelResLoader, m_OpenParam->args());
    m_NextPanelResLoader->Add2Load(data->fullPath());
    m_NextPanelResLoader->LoadAsync(Run<>::Guarded(this, [this] { OnNextPanelResReady(); }));
}

void TransitionPanel::OnNextPanelResReady() {
    if (!m_OpenParam) return;
    // Opening the panel may finish the transition and reset m_Action before the call returns, so
    // the action is held here for its last notification.
    std::shared_ptr<ITransitionAction> action = m_Action;
    int next = m_OpenParam->nextPanelUIID();
    if (next >= 0) {
        UIMgr::S()->OpenPanel(next, PanelType::Auto, engine::Bind(this, &TransitionPanel::OnNextPanelOpen),
                              m_OpenParam->args());
    } else {
        OnNextPanelOpen(nullptr);
    }
    if (action) action->OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(AbstractPanel* panel) {
    // The loader is kept until the open callback, so its resources stay held while the panel is
    // being opened.
    ReleaseLoader();
    m_NextPanel = panel ? panel->handle() : engine::WeakHandle();
    if (!m_Action || !m_OpenParam) return;
    if (m_Action->transitionSameTime()) m_Action->TransitionIn(m_OpenParam->prePanel());
    m_Action->TransitionOut(panel);
}

void TransitionPanel::OnTransitionOutFinish() {
    if (AbstractPanel* next = nextPanel()) next->OnTransitionFinish(true);
    CloseSelfPanel();
}

AbstractPanel* TransitionPanel::nextPanel() const {
    return static_cast<AbstractPanel*>(m_NextPanel.GetAlive());
}

void TransitionPanel::OnClose() {
    if (m_Action) m_Action->OnTransitionDestroy();
    m_Action.reset();
    m_OpenParam.reset();
    ReleaseLoader();
}

// Reached from both OnNextPanelOpen and OnClose; the null check makes the second call do nothing.
void TransitionPanel::ReleaseLoader() {
    if (!m_NextPanelResLoader) return;
    m_NextPanelResLoader->Recycle2Cache();
    m_NextPanelResLoader.reset();
}

}  // namespace Velorn
