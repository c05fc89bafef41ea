/*
 * Sets the main camera's depth mode once, replacing the mode it had; without a main camera nothing
 * happens.
 */
#include "game/shell/dormant/debug/depth_texture_render.h"

#include "engine/render/camera.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void DepthTextureRender::Start() {
    if (!DebugTools::Active()) return;
    if (engine::Camera* camera = engine::Camera::main())
        camera->depthTextureMode = engine::DepthTextureMode::Depth;
}

}  // namespace Halvane::Game
