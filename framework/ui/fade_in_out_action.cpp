/*
 * Runs a covering fade for a screen transition, from loading its template to reporting each stage.
 * PrepareTransition loads, OnTemplateLoaded places the effect and reports prepared, and the two
 * fades then go through Play. Callbacks hold the action weakly and check the handler, which
 * OnTransitionDestroy clears.
 */
#include "framework/ui/fade_in_out_action.h"

#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/switch_anim_shader_effect.h"
#include "framework/ui/ui_helper.h"

namespace Velorn {

FadeInOutAction::~FadeInOutAction() {
    ReleaseLoader();
}

SwitchAnimShaderEffect* FadeInOutAction::effect() const {
    // The cast holds because m_Effect is only filled from a SwitchAnimShaderEffect, in
    // OnTemplateLoaded.
    return static_cast<SwitchAnimShaderEffect*>(m_Effect.GetAlive());
}

void FadeInOutAction::PrepareTransition() {
    // A repeated preparation reuses the loader after dropping what it held.
    if (m_ResLoader) {
        m_ResLoader->ReleaseAllRes();
    } else {
        m_ResLoader = ResLoader::Allocate("FadeInOutAnim");
    }
    // weak_from_this below needs the action to be owned by a shared_ptr; otherwise the weak
    // pointer is empty and the callback does nothing.
    m_ResLoader->Add2Load(TEMPLATE_NAME);
    // The action may be gone by the time the load ends (the transition closed and dropped it).
    std::weak_ptr<FadeInOutAction> weak = weak_from_this();
    m_ResLoader->LoadAsync([weak] {
        if (auto self = weak.lock()) self->OnTemplateLoaded();
    });
}

void FadeInOutAction::OnTemplateLoaded() {
    auto prefab = ResMgr::S()->GetAsset<engine::PrefabAsset>(TEMPLATE_NAME);
    AbstractPanel* panel = m_Handler ? m_Handler->transitionPanel() : nullptr;
    // The handler may have been cleared during the load; then nothing is instantiated.
    if (!prefab || !panel) return;
    engine::GameObject* instance = prefab->Instantiate();
    UIHelper::AttachUI(instance, panel->gameObject());
    SwitchAnimShaderEffect* found = instance->GetComponent<SwitchAnimShaderEffect>();
    m_Effect = found ? found->handle() : engine::WeakHandle();
    m_Handler->OnTransitionPrepareFinish();
}

void FadeInOutAction::TransitionIn(AbstractPanel* panel) {
    Play(&SwitchAnimShaderEffect::FadeIn, &ITransitionHandler::OnTransitionInFinish);
}

void FadeInOutAction::TransitionOut(AbstractPanel* panel) {
    Play(&SwitchAnimShaderEffect::FadeOut, &ITransitionHandler::OnTransitionOutFinish);
}

// The member pointers choose the fade and the matching report, so both directions share the same
// lifetime checks.
void FadeInOutAction::Play(void (SwitchAnimShaderEffect::*fade)(const Run<>&),
                           void (ITransitionHandler::*report)()) {
    SwitchAnimShaderEffect* shader = effect();
    if (!shader) return;
    std::weak_ptr<FadeInOutAction> weak = weak_from_this();
    (shader->*fade)([weak, report] {
        auto self = weak.lock();
        // The action can outlive its handler, so both are tested when the fade ends.
        if (self && self->m_Handler) (self->m_Handler->*report)();
    });
}

void FadeInOutAction::OnTransitionDestroy() {
    ReleaseLoader();
    // The transition panel is closing: nothing may report to it any more.
    m_Handler = nullptr;
}

void FadeInOutAction::ReleaseLoader() {
    if (!m_ResLoader) return;
    m_ResLoader->Recycle2Cache();
    // The reset makes a second call harmless: the destructor releases again after
    // OnTransitionDestroy.
    m_ResLoader.reset();
}

}  // namespace Velorn
