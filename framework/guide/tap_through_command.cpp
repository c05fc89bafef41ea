/*
 * Polls the pointer each frame while watching and raycasts the target's canvas to decide whether a
 * press and its release belong to the target. OnUpdate drives this; what a tap does is left to the
 * derived command's OnTap, with SendClick and SendUp as helpers. HitTest asks the virtual Passes,
 * so a derived command can change the rule for real taps, whereas ReachesNode keeps to the default
 * one.
 */
#include "framework/guide/tap_through_command.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/application/application_mgr.h"
#include "framework/core/events/run.h"

namespace Velorn {

namespace {
engine::Vector2 PointerPosition() {
    engine::Vector3 pointer = engine::Input::mousePosition();
    return {pointer.x, pointer.y};
}
}  // namespace

TapThroughCommand::~TapThroughCommand() {
    // The update delegate and s_Watching both hold this object's raw pointer, so it has to leave
    // both before it is gone.
    EndWatch();
}

void TapThroughCommand::BeginWatch(engine::RectTransform* target) {
    m_HasDown = false;
    m_Target = target;
    m_InputHold.Hold();
    // A call while already watching changes the target and drops a half-done press, but must not
    // subscribe or list the command twice.
    if (m_Subscribed) return;
    AppLoopMgr::S()->onUpdate += Run<>(this, &TapThroughCommand::OnUpdate);
    m_Subscribed = true;
    s_Watching.push_back(this);
}

void TapThroughCommand::EndWatch() {
    m_InputHold.Release();
    if (!m_Subscribed) return;
    m_Subscribed = false;
    std::erase(s_Watching, this);
    if (AppLoopMgr* loop = AppLoopMgr::Existing())
        loop->onUpdate -= Run<>(this, &TapThroughCommand::OnUpdate);
}

void TapThroughCommand::OnUpdate() {
    if (!m_Target) {
        EndWatch();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0) && HitTest()) {
        m_HasDown = true;
        engine::PointerEventData data;
        data.position = PointerPosition();
        engine::ExecuteEvents::Execute(m_Target->gameObject(), data,
                                       engine::ExecuteEvents::pointerDownHandler);
    }
    // Tested after the press in the same update, so a press and release within one frame still
    // make a tap. The flag falls whether or not the release hits: a press dragged off the target
    // is dropped, and the next tap needs a new press.
    if (m_HasDown && engine::Input::GetMouseButtonUp(0)) {
        m_HasDown = false;
        if (HitTest()) OnTap();
    }
}

bool TapThroughCommand::RaycastAt(engine::Vector2 screenPoint) const {
    engine::GameObject* target = m_Target ? m_Target->gameObject() : nullptr;
    if (!target) return false;
    engine::PointerEventData data;
    data.position = screenPoint;
    engine::Canvas* canvas = engine::Canvas::Of(target);
    engine::GraphicRaycaster* raycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
    if (!raycaster) return false;
    raycaster->Raycast(data, m_Result);
    return true;
}

bool TapThroughCommand::HitTest() {
    if (!RaycastAt(PointerPosition())) return false;
    // RaycastAt answers true only with a live target, so m_Target can be dereferenced here.
    bool passes = Passes(m_Result, m_Target->gameObject());
    m_Result.clear();
    return passes;
}

bool TapThroughCommand::ReachesNode(engine::Vector2 screenPoint) const {
    if (!RaycastAt(screenPoint)) return false;
    bool reaches = AnyOnOrUnder(m_Result, m_Target->gameObject());
    m_Result.clear();
    return reaches;
}

bool TapThroughCommand::Passes(const std::vector<engine::RaycastResult>& hits, engine::GameObject* target) {
    return AnyOnOrUnder(hits, target);
}

// One matching hit anywhere in the list is enough, so another graphic lying above the target does
// not block it.
bool TapThroughCommand::AnyOnOrUnder(const std::vector<engine::RaycastResult>& hits, engine::GameObject* target) {
    return std::any_of(hits.begin(), hits.end(),
                       [target](const engine::RaycastResult& hit) { return IsOnOrUnder(hit.gameObject.get(), target); });
}

void TapThroughCommand::SendClick(const engine::Ref<engine::RectTransform>& node) {
    if (!node) return;
    engine::PointerEventData click;
    engine::ExecuteEvents::Execute(node->gameObject(), click, engine::ExecuteEvents::pointerClickHandler);
}

void TapThroughCommand::SendUp(const engine::Ref<engine::RectTransform>& node) {
    if (!node) return;
    engine::PointerEventData up;
    engine::ExecuteEvents::Execute(node->gameObject(), up, engine::ExecuteEvents::pointerUpHandler);
}

}  // namespace Velorn
