// RenderCamMgr: holds the camera that films the pieces left at game over into a render target, so
// that the lose panel can show them as a picture. A scene-component singleton of the mode's scene;
// the scene sets the camera and the root it films.
#pragma once
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "framework/core/singletons/singleton.h"

class RenderCamMgr : public Velorn::TMonoSingleton<RenderCamMgr> {
  public:
    // The target's size, and the height in world units that the camera films.
    static constexpr int kTargetWidth = 420;
    static constexpr int kTargetHeight = 120;
    static constexpr float kFilmedHalfHeight = 2;

    engine::Ref<engine::Camera> renderCam;
    engine::Ref<engine::Transform> transRoot;

    // The render camera's target, or null without a render camera.
    std::shared_ptr<engine::RenderTexture> GetTexture() const;
    // A sprite over the whole target, pivot in the middle; null without a render camera or target.
    std::shared_ptr<engine::Sprite> GetRenderSprite() const;

    // The scene's part: an orthographic camera in front of `filmed`, drawing into a target of its
    // own, and the manager that holds it.
    static RenderCamMgr* Build(engine::Transform* filmed);
};
