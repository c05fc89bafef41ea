// ModelShow3D: a 3D model shown in a user-interface image: its camera draws into a temporary
// render texture that the raw image shows, and the model joins the preview manager, away from the
// rest of the scene. A component of the model's root; when destroyed it gives the texture back
// and destroys the camera's object.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "framework/resources/dormant/scenes/render_texture_config.h"

namespace Velorn {

class ModelShow3D : public engine::Component {
  public:
    engine::Ref<engine::RawImage> m_Image;
    engine::Ref<engine::Camera> m_Camera;
    RenderTextureConfig m_Config;

    // The camera's node.
    engine::Transform* cameraRoot() const;
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return m_RenderTexture; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;
};

}  // namespace Velorn
