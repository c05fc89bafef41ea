/*
 * Converts points between world, viewport (0 to 1 across the view) and screen pixels, and builds
 * rays from them. World and screen points pass through the viewport form, which rests on pixelRect
 * for the screen side and on aspect for the width of the view. The z of viewport and screen points
 * is the depth along the camera's forward axis, carried through unchanged. Enabling and disabling
 * keep the camera list that main and allCameras read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_list.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/render/canvas_renderer.h"

namespace engine {
namespace {

// A point on the camera's own plane would project to infinity; it is taken a hair in front (or
// behind), so that it lands far off screen instead of producing infinities.
constexpr float kMinDepth = 1e-6f;

float SafeDepth(float z) {
    if (std::fabs(z) >= kMinDepth) return z;
    return z < 0 ? -kMinDepth : kMinDepth;
}

// A view of no size gives 0 instead of a division by zero.
float Ratio(float num, float den) {
    return den != 0 ? num / den : 0.0f;
}

}  // namespace

void Camera::Render() {
    // Without a target texture this call draws nothing.
    if (targetTexture) targetTexture->StorePicture(CanvasRenderer::RenderView(*this));
}

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    auto h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // The edges are clamped, not the size: x -0.5 with width 1 covers 0 to 0.5, which is 400
    // pixels of an 800 pixel target.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // A value set explicitly wins over the shape of the pixel rectangle.
    if (aspect_) return *aspect_;
    Rect r = pixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = transform()->rotation().Inverse() * (world - transform()->position());
    // Half the height of the view at the point's depth: with a 90 degree field of view and depth
    // 10 it is 10, so a local y of 5 lands at 5 / 20 + 0.5 = 0.75. Behind a perspective camera it
    // is negative and mirrors the point, so callers must check the sign of z.
    float halfH =
        orthographic ? orthographicSize : SafeDepth(local.z) * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    return {Ratio(local.x, 2 * halfW) + 0.5f, Ratio(local.y, 2 * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Nothing is divided by the depth here, so 0 needs no guard: in perspective each viewport
    // point then maps to the camera's own position.
    float halfH =
        orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    Vector3 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {Ratio(screen.x - r.x, r.width), Ratio(screen.y - r.y, r.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays run parallel, so the viewport point moves only their origin.
    if (orthographic) return Ray(onNearPlane, transform()->rotation() * Vector3::forward());
    // Perspective rays spread from the camera's position. The near plane must lie in front of it,
    // since at distance 0 the two points coincide and leave no direction.
    return Ray(onNearPlane, onNearPlane - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    // Only enabled cameras are searched, so a tagged but disabled one is passed over.
    return EnabledList<Camera>::First([](Camera* c) { return c->gameObject()->CompareTag(kMainCameraTag); });
}

std::vector<Camera*> Camera::allCameras() {
    return EnabledList<Camera>::Live();
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

}  // namespace engine
