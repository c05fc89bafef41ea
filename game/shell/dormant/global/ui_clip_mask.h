// UIClipMask: a circular reveal that closes in on a target image: the material of the image on its
// own object gets the target's centre ("_Center") and a radius ("_Silder") that starts where the
// circle covers the whole canvas named "Canvas" and shrinks to the target's size with a critically
// damped spring. Measures when created and when the overlay's "Test" button is pressed, animates
// every frame. A component of a UI node; the shader shows what lies within the radius.
#pragma once
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

class UIClipMask : public engine::Component {
  public:
    static constexpr float kSmoothTime = 0.3f;

    engine::Ref<engine::Image> target;
    engine::Vector4 center;
    std::shared_ptr<engine::Material> material;
    float diameter = 0;
    float current = 0;
    float yVelocity = 0;
    // The target's world corners: bottom left, top left, top right, bottom right.
    std::array<engine::Vector3, 4> corners{};

    // Measures the target and the canvas again and sets both shader values. The corners are read
    // as screen pixels, as for a canvas drawn straight onto the screen.
    void Refresh();
    // The debug overlay's "Test" button (the engine's overlay is a model: this is its press).
    void OnTestPressed() { Refresh(); }

  protected:
    void Awake() override { Refresh(); }
    void Update() override;
};
