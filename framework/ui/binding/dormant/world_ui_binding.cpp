/*
 * Projects a world point through the scene camera into the viewport and back out through the UI
 * camera, then writes the result to the element. Set stores the inputs, picks the mode and, in
 * play mode, places at once; later calls to Update repeat the work. Place skips the main write
 * while the projected point is unchanged and nothing is dirty. Failures inside Place are thrown
 * and end in Update's log line.
 */
#include "framework/ui/binding/dormant/world_ui_binding.h"

#include <exception>

#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "framework/core/log/log.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

void WorldUIBinding::worldOffset(engine::Vector3 value) {
    m_WorldOffset = value;
    SetDirty();
}

void WorldUIBinding::uiOffset(engine::Vector3 value) {
    m_UIOffset = value;
    // The UI offset is not part of the projected point, so without the flag Place would see an
    // unchanged point and skip the new offset.
    SetDirty();
}

void WorldUIBinding::Set(engine::Transform* ui, engine::Vector3 position, engine::Vector3 uiOffset,
                         engine::Vector3 worldOffset) {
    // Unbound first, so a null argument leaves the binding idle instead of following the previous
    // target.
    m_BindMode = BindMode::None;
    if (!ui) return;
    m_TargetUI = ui;
    m_TargetPosition = position;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
    m_BindMode = BindMode::Position;
    // Outside play mode the dirty flag stays set and the first Update does the placing.
    if (engine::Application::isPlaying()) Update();
}

void WorldUIBinding::Set(engine::Transform* ui, engine::Transform* worldObj, engine::Vector3 uiOffset,
                         engine::Vector3 worldOffset) {
    m_BindMode = BindMode::None;
    if (!ui || !worldObj) return;
    m_TargetUI = ui;
    m_TargetObject = worldObj;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    // Kept as the fallback: once the node is gone, Place uses this position from the time of
    // binding.
    m_TargetPosition = worldObj->position();
    m_IsDirty = true;
    m_BindMode = BindMode::Transform;
    if (engine::Application::isPlaying()) Update();
}

void WorldUIBinding::Update() {
    if (m_BindMode == BindMode::None) return;
    try {
        Place();
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void WorldUIBinding::Place() {
    engine::Vector3 world = m_TargetPosition;
    if (m_BindMode == BindMode::Transform) {
        if (engine::Transform* node = m_TargetObject.get()) world = node->position();
    }
    world += m_WorldOffset;
    // A missing manager or root gives a null UI camera, which the projection turns into an
    // exception.
    UIRoot* root = UIMgr::TryS() ? UIMgr::S()->uiRoot() : nullptr;
    engine::Vector3 uiPos =
        ScenePosition2UIPosition(engine::Camera::main(), root ? root->uiCamera() : nullptr, world, nullptr);
    engine::Transform* ui = m_TargetUI.get();
    if (!ui) throw engine::NullReferenceException("WorldUIBinding: the UI element is gone");
    // The comparison uses the projected point before the UI offset is added, because that is what
    // m_OldPos holds.
    if (m_IsDirty || !(uiPos == m_OldPos)) {
        m_IsDirty = false;
        m_OldPos = uiPos;
        // The world position goes first, since the offset is added in local space. A local result
        // of (120, 40, 7) with offset (0, 30, 5) becomes (120, 70, 5), and the last step makes it
        // (120, 70, 0).
        ui->position(uiPos);
        engine::Vector3 local = ui->localPosition();
        local.z = 0;
        ui->localPosition(local + m_UIOffset);
    }
    // The offset's z does not survive: the element stays on its canvas's plane.
    engine::Vector3 local = ui->localPosition();
    local.z = 0;
    ui->localPosition(local);
}

engine::Vector3 WorldUIBinding::ScenePosition2UIPosition(const engine::Camera* sceneCamera,
                                                         const engine::Camera* uiCamera,
                                                         engine::Vector3 posInScene,
                                                         const engine::Transform* uiTarget,
                                                         engine::Vector3 offset) {
    if (!sceneCamera) throw engine::NullReferenceException("WorldUIBinding: no main camera");
    if (!uiCamera) throw engine::NullReferenceException("WorldUIBinding: no UI camera");
    return uiCamera->ViewportToWorldPoint(sceneCamera->WorldToViewportPoint(posInScene + offset));
}

engine::Vector3 WorldUIBinding::ScenePosition2UIPosition(const engine::Camera* sceneCamera,
                                                         const engine::Camera* uiCamera,
                                                         engine::Vector3 posInScene,
                                                         const engine::Transform* uiTarget) {
    return ScenePosition2UIPosition(sceneCamera, uiCamera, posInScene, uiTarget, {});
}

}  // namespace Velorn
