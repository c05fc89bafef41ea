// SwitchAnimShaderEffect: a circle that closes over the screen and opens again, drawn by a shader
// whose radius parameter "_Radium" this component writes every frame. A component on the
// "SwitchAnimShaderAnim" template, whose raw image shows the material.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "framework/core/events/run.h"

namespace Velorn {

class SwitchAnimShaderEffect : public engine::Component {
  public:
    static constexpr const char* RADIUM_PROPERTY = "_Radium";

    // Set in the template (the image is found on the same object when none is set).
    engine::Ref<engine::RawImage> m_Image;
    std::shared_ptr<engine::Material> m_Material;
    float m_FadeInDuration = 1.0f;
    float m_FadeOutDuration = 1.0f;

    float radium() const { return m_Radium; }
    // Closes the circle (0.46 to -0.1), then calls callBack.
    void FadeIn(const Run<>& callBack);
    // Opens it again (-0.1 to 0.46, easing in), then calls callBack.
    void FadeOut(const Run<>& callBack);

  protected:
    void Awake() override;
    void Update() override { Apply(); }

  private:
    void Init();
    void Apply();
    void TweenRadium(float from, float to, float duration, bool easeIn, const Run<>& callBack);

    float m_Radium = 0.5f;
    bool m_HasInit = false;
};

}  // namespace Velorn
