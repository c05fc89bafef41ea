#include "framework/guide/button_hack_command.h"

#include <exception>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/core/application_mgr.h"
#include "framework/core/log.h"
#include "framework/core/run.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

namespace {
engine::Vector2 PointerPosition() {
    engine::Vector3 pointer = engine::Input::mousePosition();
    return {pointer.x, pointer.y};
}
}  // namespace

ButtonHackCommand::~ButtonHackCommand() {
    Unsubscribe();
}

void ButtonHackCommand::SetParam(const engine::ObjectArray& pv) {
    m_Finder = GuideParam::Finder(pv, 0);
    if (pv.size() < 2) return;
    try {
        m_NeedFinish = GuideParam::StrictBool(pv, 1);
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void ButtonHackCommand::OnStart() {
    m_HasDown = false;
    m_TargetButton = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!m_TargetButton) return;
    m_InputHold.Hold();
    AppLoopMgr::S()->onUpdate += Run<>(this, &ButtonHackCommand::OnUpdate);
    m_Subscribed = true;
}

void ButtonHackCommand::OnFinish(bool forceClean) {
    m_InputHold.Release();
    Unsubscribe();
}

void ButtonHackCommand::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (AppLoopMgr* loop = AppLoopMgr::Existing())
        loop->onUpdate -= Run<>(this, &ButtonHackCommand::OnUpdate);
}

void ButtonHackCommand::OnUpdate() {
    if (!m_TargetButton) {
        // Nothing is left to pass taps to: the screen must not stay frozen until the step ends.
        Unsubscribe();
        m_InputHold.Release();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0) && HitTest()) {
        m_HasDown = true;
        engine::PointerEventData data;
        data.position = PointerPosition();
        engine::ExecuteEvents::Execute(m_TargetButton->gameObject(), data,
                                       engine::ExecuteEvents::pointerDownHandler);
    }
    if (m_HasDown && engine::Input::GetMouseButtonUp(0)) {
        m_HasDown = false;
        if (HitTest()) OnTap();
    }
}

bool ButtonHackCommand::HitTest() {
    engine::GameObject* target = m_TargetButton ? m_TargetButton->gameObject() : nullptr;
    if (!target) return false;
    engine::PointerEventData data;
    data.position = PointerPosition();
    engine::Canvas* canvas = engine::Canvas::Of(target);
    engine::GraphicRaycaster* raycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
    if (!raycaster) return false;
    raycaster->Raycast(data, m_Result);
    bool hit = false;
    for (size_t i = m_Result.size(); i-- > 0 && !hit;) {
        engine::GameObject* go = m_Result[i].gameObject.get();
        hit = go && (go == target || go->IsChildOf(target));
    }
    m_Result.clear();
    return hit;
}

void ButtonHackCommand::OnTap() {
    // Ending the step can free this command; the target's own handlers still get the tap after it.
    std::shared_ptr<AbstractGuideCommand> self = weak_from_this().lock();
    engine::Ref<engine::RectTransform> target = m_TargetButton;
    if (m_NeedFinish) FinishStep();
    if (!target) return;
    engine::PointerEventData click;
    engine::ExecuteEvents::Execute(target->gameObject(), click, engine::ExecuteEvents::pointerClickHandler);
    if (!target) return;
    engine::PointerEventData up;
    engine::ExecuteEvents::Execute(target->gameObject(), up, engine::ExecuteEvents::pointerUpHandler);
}

}  // namespace Velorn
