/*
 * Maps points between world, viewport and screen space for an orthographic view. Viewport
 * coordinates run from 0 to 1 across the view with 0.5 at its centre, and screen coordinates scale
 * them by the pixel size. World and screen convert by way of the viewport, and z stays the
 * distance along the camera's own axis throughout.
 */
#include "engine/ui/ui_camera.h"

#include "engine/core/transform.h"
#include "engine/io/application.h"

namespace engine {

int UICamera::pixelWidth() const {
    return Screen::width();
}
int UICamera::pixelHeight() const {
    return Screen::height();
}
float UICamera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

Vector3 UICamera::WorldToViewportPoint(Vector3 world) const {
    // Position comes off before the rotation is undone; ViewportToWorldPoint applies the two in
    // the opposite order.
    Vector3 local = transform()->rotation().Inverse() * (world - transform()->position());
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // With orthographicSize 5 and aspect 2 the view is 20 wide, so local x 5 gives 0.75. A view of
    // no extent reads as its centre instead of dividing by zero.
    return {halfW != 0 ? local.x / (2 * halfW) + 0.5f : 0.5f,
            halfH != 0 ? local.y / (2 * halfH) + 0.5f : 0.5f, local.z};
}

Vector3 UICamera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    Vector3 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 UICamera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 UICamera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 UICamera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 UICamera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
