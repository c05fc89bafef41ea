/*
 * Moves the camera back along z by however far the screen's shape departs from the reference.
 */
#include "game/woodblock/map_camera_init.h"

#include "engine/core/transform.h"
#include "engine/io/application.h"

engine::Camera* MapCameraInit::MyCamera() {
    if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
    return m_Camera.get();
}

void MapCameraInit::SetPosition() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!(width > 0) || !(height > 0)) return;
    const float r = (height / width) / kReferenceAspect;
    const engine::Vector3 p = transform()->position();
    // Both branches give a factor of at least 1: 1000 by 2000 makes r about 1.124 and z about
    // -20.1.
    transform()->position({p.x, p.y, r > 1 ? kNearestZ * r : kNearestZ / r});
}
