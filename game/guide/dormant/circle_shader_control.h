// CircleShaderControl: the dark cover of the spotlight guide with a round hole over its target. The
// hole opens as large as the screen, shrinks onto the target and then breathes around it; touches
// pass through the hole only. Sits on the panel's full-screen image, whose material it drives and
// whose raycasts it filters; its tweens end with it.
#pragma once
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

class CircleShaderControl : public engine::Component, public engine::ICanvasRaycastFilter {
  public:
    // The radius the hole rests at when no guide runs: beyond any screen.
    static constexpr float kClosedRadius = 2000;

    // Spotlights `target`: the hole starts no smaller than it is now and no smaller than the screen.
    void Init(engine::RectTransform* target);
    // Guides `target` without the dark cover and without the animation.
    void InitAsNoBlack(engine::RectTransform* target);
    void EndGuide();
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::UICamera* eventCamera) override;

    engine::tween::TweenPtr m_Tweener;
    engine::tween::TweenPtr m_Tweener2;
    bool IsGuide = false;
    engine::Ref<engine::RectTransform> m_target;
    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center;
    float _radius = 0;
    float _currentRadius = 0;
    std::shared_ptr<engine::Material> _material;
    float _shrinkTime = 0.5f;
    bool m_IsNeedBlackMask = true;
    float _shrinkVelocity = 0;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartAnimation();
    void KillTweens();
    void SetSlider(float radius);
};

}  // namespace Halvane::Game
