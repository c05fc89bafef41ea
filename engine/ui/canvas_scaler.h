// CanvasScaler: chooses the scale factor of the root canvas on its object, so that a layout made
// for a reference resolution fits the screen. A component of the canvas's object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{750.0f, 1334.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, values between blend the two (logarithmically).
    float matchWidthOrHeight = 0.0f;
    // The factor of the constant-pixel-size mode.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

  protected:
    void OnEnable() override;
};

}  // namespace engine
