/*
 * One render texture ties the parts together: Awake allocates it from m_Config, makes it the
 * camera's target and the image's source, and OnDestroy gives it back. Camera, image and manager
 * are each optional, and a missing one is skipped.
 */
#include "framework/ui/widgets/dormant/model_show_3d.h"

#include "engine/core/game_object.h"
#include "framework/ui/widgets/dormant/model_show_3d_mgr.h"

namespace Velorn {

engine::Transform* ModelShow3D::cameraRoot() const {
    engine::Camera* camera = m_Camera.get();
    return camera ? camera->transform() : nullptr;
}

void ModelShow3D::Awake() {
    m_RenderTexture = m_Config.Allocate();
    if (engine::Camera* camera = m_Camera.get()) {
        camera->targetTexture = m_RenderTexture;
        // Comes after the texture is assigned, so that the aspect can follow the new target's
        // size.
        camera->ResetAspect();
    }
    if (engine::RawImage* image = m_Image.get()) image->texture = m_RenderTexture;
    // Without a manager the model keeps its parent, position and layer.
    if (ModelShow3DMgr* mgr = ModelShow3DMgr::TryS()) mgr->AddModelShow(transform());
}

void ModelShow3D::OnDestroy() {
    if (m_RenderTexture) {
        engine::RenderTexture::ReleaseTemporary(m_RenderTexture);
        m_RenderTexture.reset();
    }
    if (engine::Camera* camera = m_Camera.get()) engine::Object::Destroy(camera->gameObject());
}

}  // namespace Velorn
