/*
 * Finds which canvas an object belongs to and fits root canvases to the screen. OnEnable writes
 * the canvas into its RectTransform as a role and into a shared list, and OnDisable takes both
 * back. Of climbs the parents looking for that role, and parentCanvas, rootCanvas and the
 * inherited order and scale rest on it, so a disabled canvas higher up is passed over.
 * ForceUpdateCanvases goes through the list, sizing roots before layout and meshes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Enabled();
}

Canvas* Canvas::Of(const GameObject* go) {
    for (const GameObject* at = go; at; at = at->parent()) {
        if (RectTransform* rt = AsRectTransform(at->transform())) {
            if (Canvas* c = rt->canvasRole()) return c;
        }
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    return Of(gameObject()->parent());
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas())
        c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::sortingOrder() const {
    // A nested canvas without override ignores its own stored order: under a parent that overrides
    // with 10 it draws at 10, whatever the root has.
    if (overrideSorting) return sortingOrder_;
    Canvas* p = parentCanvas();
    return p ? p->sortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

UICamera* Canvas::eventCamera() const {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.get();
}

RectTransform* Canvas::rectTransform() const {
    return AsRectTransform(transform());
}

void Canvas::Awake() {
    if (!AsRectTransform(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    if (RectTransform* rt = rectTransform()) rt->SetCanvasRole(this);
    if (isRootCanvas()) DriveRootRect();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The role is cleared only while it is still this canvas's, so another canvas's role on the
    // same rectangle survives.
    if (RectTransform* rt = rectTransform(); rt && rt->canvasRole() == this) rt->SetCanvasRole(nullptr);
}

void Canvas::DriveRootRect() {
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    auto* scaler = GetComponent<CanvasScaler>();
    // With no enabled scaler the last factor stays in force, as scaleFactor_ is written back
    // below.
    float s = scaler && scaler->isActiveAndEnabled() ? scaler->ComputeScaleFactor(w, h) : scaleFactor_;
    // Written this way round to catch NaN as well as zero and below, before the divisions by s.
    if (!(s > 0)) s = 1.0f;
    scaleFactor_ = s;
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0.5f, 0.5f});
    rt->sizeDelta({w / s, h / s});

    UICamera* cam = worldCamera.get();
    Vector3 pos;
    Quaternion rot;
    float worldScale = s;
    if (renderMode == RenderMode::ScreenSpaceCamera && cam) {
        Transform* ct = cam->transform();
        rot = ct->rotation();
        pos = ct->position() + rot * Vector3(0, 0, planeDistance);
        // The rectangle is h / s units tall and has to fill twice orthographicSize: with h = 1080,
        // s = 2 and size 5, 540 units times about 0.0185 make 10.
        worldScale = h > 0 ? s * 2.0f * cam->orthographicSize / h : s;
    } else {
        pos = {w / 2, h / 2, 0};
    }
    Transform* parent = rt->parent();
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    // Divides the parent's scale out of the local one; an axis the parent scales to 0 keeps the
    // undivided value.
    auto safe = [](float num, float den) { return den != 0 ? num / den : num; };
    Vector3 local{safe(worldScale, ps.x), safe(worldScale, ps.y), safe(worldScale, ps.z)};
    if (!(rt->localScale() == local)) rt->localScale(local);
    if (!(rt->rotation() == rot)) rt->rotation(rot);
    if (Vector3::Distance(rt->position(), pos) > 1e-4f) rt->position(pos);
}

void Canvas::ForceUpdateCanvases() {
    // Canvases enabled by a layout pass are sized in the next update.
    auto& list = Enabled();
    for (size_t i = 0; i < list.size(); ++i) {
        Canvas* c = list[i];
        if (c->isRootCanvas()) c->DriveRootRect();
    }
    LayoutRebuilder::RebuildAll();
    // Meshes follow the layout, which may have resized their rectangles.
    Graphic::RebuildDirtyGraphics();
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return scaleFactor;
    // A 1600x600 screen over an 800x600 reference gives sx = 2 and sy = 1: Expand takes 1, so the
    // whole reference fits, and Shrink takes 2.
    float sx = screenWidth / referenceResolution.x;
    float sy = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blended as powers of two, so that doubling and halving cancel out: sx = 2, sy = 0.5 and m =
    // 0.5 give 1, where a plain average gives 1.25.
    return std::pow(2.0f, std::log2(sx) * (1 - m) + std::log2(sy) * m);
}

void CanvasScaler::OnEnable() {
    // The canvas may have been enabled first and sized without this scaler, so it is sized again.
    if (auto* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas())
        c->DriveRootRect();
}

}  // namespace engine
