/*
 * Measures the target once in Init, then animates a single number, _currentRadius, from the
 * screen's size down to the target's. The tweens write only that field, and Update copies it to
 * the material each frame while a guide with the dark cover runs. Raycast filtering is separate
 * from the drawing: it tests the target's rectangle and not the circle.
 */
#include "game/guide/dormant/circle_shader_control.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/ui/ui_root.h"
#include "game/guide/dormant/guide_hole.h"

namespace Halvane::Game {

namespace {
constexpr const char* kUIRootName = "UIRoot";
constexpr float kBreathScale = 1.15f;
constexpr float kBreathTime = 1.0f;

engine::RectTransform* RootCanvasRect() {
    engine::GameObject* rootObject = engine::GameObject::Find(kUIRootName);
    Velorn::UIRoot* root = rootObject ? rootObject->GetComponent<Velorn::UIRoot>() : nullptr;
    engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    return canvas ? engine::AsRectTransform(canvas->gameObject()) : nullptr;
}
}  // namespace

void CircleShaderControl::Awake() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    // The image and _material share one object, so later writes to _material show on the image.
    if (!image->material) image->material = std::make_shared<engine::Material>();
    _material = image->material;
}

void CircleShaderControl::Init(engine::RectTransform* target) {
    m_target = target;
    m_IsNeedBlackMask = true;
    engine::RectTransform* canvas = RootCanvasRect();
    if (!target || !canvas) return;
    const GuideHole hole = GuideHole::Measure(*target, *canvas);
    _radius = hole.halfDiagonal;
    _center = {hole.centre.x, hole.centre.y, 0, 0};
    if (_material) _material->SetVector("_Center", _center);
    _corners = hole.canvasCorners;
    // After EndGuide the radius is 2000, so a screen radius of 900 leaves the start at 2000; from
    // a radius of 0 the start is 900.
    _currentRadius = std::max(_currentRadius, hole.screenRadius);
    IsGuide = true;
    SetSlider(_currentRadius);
    StartAnimation();
}

void CircleShaderControl::InitAsNoBlack(engine::RectTransform* target) {
    m_IsNeedBlackMask = false;
    IsGuide = true;
    SetSlider(_currentRadius);
    m_target = target;
}

void CircleShaderControl::StartAnimation() {
    KillTweens();
    auto get = [this] { return _currentRadius; };
    auto set = [this](float value) { _currentRadius = value; };
    m_Tweener = engine::tween::Value(get, set, _radius, _shrinkTime, gameObject());
    // Breathing begins only once the shrink completes. With _radius 100 it swings between 100 and
    // 115, one second each way, until killed.
    m_Tweener->OnComplete(engine::tween::TweenCallback([this, get, set] {
        m_Tweener2 = engine::tween::Value(get, set, _radius * kBreathScale, kBreathTime, gameObject())
                         ->SetLoops(-1, engine::tween::LoopType::Yoyo);
    }));
}

void CircleShaderControl::Update() {
    if (IsGuide && m_IsNeedBlackMask) SetSlider(_currentRadius);
}

void CircleShaderControl::EndGuide() {
    // The tweens go first, because a running one would overwrite the resting radius set below.
    KillTweens();
    IsGuide = false;
    _currentRadius = kClosedRadius;
    SetSlider(kClosedRadius);
}

bool CircleShaderControl::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::UICamera* eventCamera) {
    engine::RectTransform* target = m_target.get();
    // False inside the target lets the touch fall through the cover to what lies beneath; with no
    // target the cover takes the touch everywhere.
    return !target ||
           !engine::RectTransformUtility::RectangleContainsScreenPoint(target, screenPoint, eventCamera);
}

void CircleShaderControl::OnDestroy() {
    KillTweens();
}

void CircleShaderControl::KillTweens() {
    if (m_Tweener) m_Tweener->Kill();
    if (m_Tweener2) m_Tweener2->Kill();
    m_Tweener = nullptr;
    m_Tweener2 = nullptr;
}

void CircleShaderControl::SetSlider(float radius) {
    if (_material) _material->SetFloat("_Slider", radius);
}

}  // namespace Halvane::Game
