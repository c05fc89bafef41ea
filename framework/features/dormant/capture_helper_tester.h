// CaptureHelperTester: a scene component that captures the UI camera's view when it wakes and shows
// the picture on its display.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/texture_2d.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velorn {

class CaptureHelperTester : public engine::Component {
  public:
    // Set in the scene.
    engine::Ref<engine::RawImage> m_Image;
    // Freed with the component when set.
    std::shared_ptr<engine::Texture2D> m_Tex;

    void OnCaptureFinish(std::shared_ptr<engine::Texture2D> image, std::optional<std::string> path);

  protected:
    void Awake() override;
    void OnDestroy() override { m_Tex.reset(); }
};

}  // namespace Velorn
