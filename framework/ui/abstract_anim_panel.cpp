/*
 * Ties a panel's opening and hiding to animation elements that are addressed by name. OnUIInit
 * subscribes four hooks to the events of the element on the panel's own object, and BeforDestroy
 * takes them off again. In between, OnOpen and HideSelfWithAnim just start animations, and
 * progress comes back through those events into the hooks. Sub-elements take a separate path,
 * which remembers the last callback per name and direction.
 */
#include "framework/ui/abstract_anim_panel.h"

#include "engine/anim/ui_element_animation.h"
#include "engine/core/game_object.h"
#include "framework/core/log/log.h"

namespace Velorn {

using engine::UIElementAnimation;

// Does nothing for a panel without an element of its own. Removal binds the same object and
// methods afresh, so it relies on equal bindings matching those added earlier.
void AbstractAnimPanel::ConnectOwnElement(bool connect) {
    UIElementAnimation* own = GetComponent<UIElementAnimation>();
    if (!own) return;
    auto showBegin = engine::Bind(this, &AbstractAnimPanel::OnPanelShowBegin);
    auto showComplete = engine::Bind(this, &AbstractAnimPanel::OnPanelShowComplete);
    auto hideBegin = engine::Bind(this, &AbstractAnimPanel::OnPanelHideBegin);
    auto hideComplete = engine::Bind(this, &AbstractAnimPanel::OnPanelHideComplete);
    if (connect) {
        own->onShowBegin += showBegin;
        own->onShowComplete += showComplete;
        own->onHideBegin += hideBegin;
        own->onHideComplete += hideComplete;
    } else {
        own->onShowBegin -= showBegin;
        own->onShowComplete -= showComplete;
        own->onHideBegin -= hideBegin;
        own->onHideComplete -= hideComplete;
    }
}

void AbstractAnimPanel::OnUIInit() {
    ConnectOwnElement(true);
    // The panel starts hidden and waits for OnOpen to play it, so both flags are set before
    // Initialize runs.
    for (UIElementAnimation* element : GetComponentsInChildren<UIElementAnimation>(false)) {
        element->startHidden = true;
        element->animateAtStart = false;
        element->Initialize();
    }
}

void AbstractAnimPanel::OnOpen() {
    UIElementAnimation::ShowElements(uiName(), UIElementAnimation::kDefaultCategory);
}

void AbstractAnimPanel::HideSelfWithAnim() {
    UIElementAnimation::HideElements(uiName(), false);
}

// The listener is moved out and its field emptied before the call, so a listener that installs a
// successor in the same field does not have it wiped afterwards.
void AbstractAnimPanel::LogAndCall(const char* what, Run<>& listener) {
    Log::i(FormatArg(uiName() + what));
    Run<> call = std::move(listener);
    listener = nullptr;
    if (call) call();
}

void AbstractAnimPanel::OnPanelShowBegin() {
    LogAndCall(" show in", m_OnShowBeginListener);
}

void AbstractAnimPanel::OnPanelShowComplete() {
    LogAndCall(" end in", m_OnShowCompletedListener);
}

void AbstractAnimPanel::OnPanelHideBegin() {
    LogAndCall(" show out", m_OnHideBeginListener);
}

void AbstractAnimPanel::OnPanelHideComplete() {
    LogAndCall(" end out", m_OnHideCompletedListener);
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, const Run<>& callOnComplete) {
    RunSubElements(elementName, callOnComplete, true);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, const Run<>& callOnComplete) {
    RunSubElements(elementName, callOnComplete, false);
}

void AbstractAnimPanel::RunSubElements(const std::string& elementName, const Run<>& callOnComplete,
                                       bool show) {
    // The panel's own name is refused here; its animation runs through OnOpen and
    // HideSelfWithAnim.
    if (elementName == uiName()) return;
    auto& calls = show ? m_ShowSubElementCalls : m_HideSubElementCalls;
    UIElementAnimation* own = GetComponent<UIElementAnimation>();
    for (UIElementAnimation* element : GetComponentsInChildren<UIElementAnimation>(false)) {
        if (element == own || element->elementName != elementName) continue;
        // Only elements that are not yet in the asked state play.
        if (element->isVisible() == show) continue;
        engine::Event<void()>& finished = show ? element->onShowComplete : element->onHideComplete;
        // The event keeps a callback after it has run, so the one remembered from an earlier
        // request is taken off first. For an element shown with A, hidden, then shown with B, only
        // B runs the second time; an empty callback just removes A.
        if (auto it = calls.find(elementName); it != calls.end()) {
            finished -= it->second;
            calls.erase(it);
        }
        if (callOnComplete) {
            calls[elementName] = callOnComplete;
            finished += callOnComplete;
        }
        if (show) {
            UIElementAnimation::ShowElements(elementName, UIElementAnimation::kDefaultCategory);
        } else {
            UIElementAnimation::HideElements(elementName, false);
        }
    }
}

void AbstractAnimPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    ConnectOwnElement(false);
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

}  // namespace Velorn
