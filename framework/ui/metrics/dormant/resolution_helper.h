// ResolutionHelper: scales values and elements made for the root canvas's reference resolution to
// the canvas's real size, per axis or, keeping the ratio, by the smaller factor. A scene-component
// singleton; it takes the UI root's canvas when first used.
#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class ResolutionHelper : public TMonoSingleton<ResolutionHelper> {
  public:
    enum class ResolutionMode { Normal = 0, KeepRatio = 1 };

    engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    engine::Ref<engine::RectTransform> m_CanvasRoot;

    // (x × sx, y × sy, 0); the scale as it stands (z 0) when there is no canvas or no reference size.
    engine::Vector3 TranslateScale(engine::Vector3 standardScale, ResolutionMode mode) const;
    // Scales the target's local scale (x and y) and its anchored position; nothing without factors.
    void AdapterResolution(engine::RectTransform* target, ResolutionMode mode) const;

    void OnSingletonInit() override;

  private:
    std::optional<engine::Vector2> Factors(ResolutionMode mode) const;
};

}  // namespace Velorn
