#include "game/woodblock/render_cam_mgr.h"

#include "engine/core/game_object.h"

namespace {

// In front of what it films, as far as the board camera is from the board.
constexpr float kDistance = 17.87f;

}  // namespace

std::shared_ptr<engine::RenderTexture> RenderCamMgr::GetTexture() const {
    const engine::Camera* camera = renderCam.get();
    return camera ? camera->targetTexture : nullptr;
}

std::shared_ptr<engine::Sprite> RenderCamMgr::GetRenderSprite() const {
    std::shared_ptr<engine::RenderTexture> target = GetTexture();
    if (!target) return nullptr;
    // The target itself backs the sprite: what the camera draws next shows in it too.
    return std::make_shared<engine::Sprite>(
        "RenderSprite", target,
        engine::Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())),
        engine::Vector2{0.5f, 0.5f});
}

RenderCamMgr* RenderCamMgr::Build(engine::Transform* filmed) {
    engine::GameObject* go = engine::GameObject::Create("RenderCam");
    const engine::Vector3 at = filmed ? filmed->position() : engine::Vector3{};
    go->transform()->position({at.x, at.y, at.z - kDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kFilmedHalfHeight;
    camera->targetTexture = std::make_shared<engine::RenderTexture>(kTargetWidth, kTargetHeight, 0,
                                                                    engine::RenderTextureFormat::ARGB32);
    auto* films = go->AddComponent<RenderCamMgr>();
    films->renderCam = camera;
    films->transRoot = filmed;
    return films;
}
