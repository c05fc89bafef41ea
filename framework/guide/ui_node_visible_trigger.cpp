/*
 * Two triggers share one event and one finder test with opposite answers. Finds counts a null
 * finder as nothing found, so without one the visible trigger is not ready and the invisible one
 * is.
 */
#include "framework/guide/ui_node_visible_trigger.h"

#include "engine/ui/rect_transform.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

namespace {
bool Finds(const std::shared_ptr<IUINodeFinder>& finder) {
    return finder && finder->FindNode(true) != nullptr;
}
constexpr int kPanelUpdate = static_cast<int>(EngineEventID::OnPanelUpdate);
}  // namespace

void UINodeVisibleTrigger::SetParam(const engine::ObjectArray& param) {
    m_Finder = GuideParam::Finder(param, 0);
}

void UINodeVisibleTrigger::Start(const GuideTriggerListener& listener) {
    m_Tiggered = false;
    Listen(kPanelUpdate, listener);
    // Has to follow Listen, because OnListenedEvent returns at once while no listener is set.
    OnListenedEvent();
}

bool UINodeVisibleTrigger::isReady() {
    return Finds(m_Finder);
}

void UINodeVisibleTrigger::OnListenedEvent() {
    if (!hasListener() || m_Tiggered) return;
    if (!isReady()) {
        Report(false);
        return;
    }
    // Set before the report, since the listener may restart this trigger; setting it afterwards
    // would overwrite the flag that the new Start had cleared.
    m_Tiggered = true;
    Report(true);
}

void UINodeInvisibleTrigger::SetParam(const engine::ObjectArray& param) {
    m_Finder = GuideParam::Finder(param, 0);
}

void UINodeInvisibleTrigger::Start(const GuideTriggerListener& listener) {
    Listen(kPanelUpdate, listener);
}

bool UINodeInvisibleTrigger::isReady() {
    return !Finds(m_Finder);
}

}  // namespace Velorn
