/*
 * Each property setter stores its value and goes through UpdateBinding, which calls the subclass
 * hook that hands all current values to the binding. Separately, the two engine callbacks lead
 * into RunUpdate, which asks the subclass whether the point is in view and then lets the binding
 * place the element. The dirty flag joins the two paths: it forces a placement even when the
 * visibility test says no.
 */
#include "framework/ui/binding/dormant/world_ui.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "framework/ui/ui_tools.h"

namespace Velorn {

namespace {
// How far beyond the screen's edges (in viewport units) a point still counts as in view.
constexpr float kViewMin = -0.2f;
constexpr float kViewMax = 1.2f;
}  // namespace

void WorldUI::targetUI(engine::Transform* value) {
    m_TargetUI = value;
    UpdateBinding();
}

void WorldUI::worldOffset(engine::Vector3 value) {
    m_WorldOffset = value;
    UpdateBinding();
}

void WorldUI::uiOffset(engine::Vector3 value) {
    m_UIOffset = value;
    UpdateBinding();
}

void WorldUI::UpdateBinding() {
    // Values set before the target are kept in their members and reach the binding once a target
    // is set.
    if (!m_TargetUI.get()) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    // Both flags are needed: the component's gets the binding's Update called, the binding's makes
    // it rewrite the position even if the projected point has not moved.
    if (m_Binding) m_Binding->SetDirty();
}

bool WorldUI::IsWorldPositionInView(engine::Vector3 pos) {
    if (gameObject()->layer == UITools::HIDE_LAYER) return false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    m_ViewPos = camera->WorldToViewportPoint(pos);
    // With these limits x = 1.1 still counts as in view and x = 1.25 does not.
    if (m_ViewPos.x < kViewMin || m_ViewPos.x > kViewMax || m_ViewPos.y < kViewMin ||
        m_ViewPos.y > kViewMax) {
        // One more placement follows the point off the screen.
        if (m_IsInScene) {
            // Cleared first, so later tests outside the view do not mark the component dirty
            // again.
            m_IsInScene = false;
            SetDirty();
        }
        return false;
    }
    m_IsInScene = true;
    return true;
}

WorldUIBinding& WorldUI::EnsureBinding() {
    if (!m_Binding) m_Binding = std::make_unique<WorldUIBinding>();
    return *m_Binding;
}

void WorldUI::LateUpdate() {
    if (m_UpdateType == WorldUIBindUpdateType::LateFrame) RunUpdate();
}

void WorldUI::FixedUpdate() {
    if (m_UpdateType == WorldUIBindUpdateType::PhysicsStep) RunUpdate();
}

void WorldUI::RunUpdate() {
    if (!m_Binding) return;
    // Asked first: the visibility test remembers the point and may mark the component dirty.
    bool need = IsNeedUpdate();
    if (need || m_IsDirty) {
        m_IsDirty = false;
        m_Binding->Update();
    }
}

void WorldUIBindPos::followPosition(engine::Vector3 value) {
    m_FollowPosition = value;
    UpdateBinding();
}

bool WorldUIBindPos::IsNeedUpdate() {
    return IsWorldPositionInView(m_FollowPosition);
}

void WorldUIBindPos::OnWorldUIBinding() {
    EnsureBinding().Set(targetUI(), m_FollowPosition, m_UIOffset, m_WorldOffset);
}

void WorldUIBindTransform::followTransform(engine::Transform* value) {
    m_FollowObject = value;
    UpdateBinding();
}

bool WorldUIBindTransform::IsNeedUpdate() {
    engine::Transform* node = m_FollowObject.get();
    if (!node) return false;
    return IsWorldPositionInView(node->position() + m_WorldOffset);
}

void WorldUIBindTransform::OnWorldUIBinding() {
    engine::Transform* node = m_FollowObject.get();
    if (!node) return;
    EnsureBinding().Set(targetUI(), node, m_UIOffset, m_WorldOffset);
}

}  // namespace Velorn
