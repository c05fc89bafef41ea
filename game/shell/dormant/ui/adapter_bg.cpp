/*
 * Fits the quad once, in Start: later camera changes are not followed, and without a main camera
 * the transform stays as it was.
 */
#include "game/shell/dormant/ui/adapter_bg.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Halvane::Game {

void AdapterBg::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* view = camera->transform();
    transform()->position(view->position() + view->forward() * BgDistance);
    // A 60 degree field of view at distance 40 gives 2 * tan(30 degrees) * 40, about 46.2.
    float height = IsOrthographic
                       ? 2 * camera->orthographicSize
                       : 2 * std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * BgDistance;
    transform()->localScale({camera->aspect() * height, height, 1});
}

}  // namespace Halvane::Game
