/*
 * Both fades go through one tween that changes only m_Radium; Apply, run from Awake and then every
 * Update, copies that value into the material and puts the material on the image. A fade therefore
 * shows only while this component is being updated.
 */
#include "framework/ui/switch_anim_shader_effect.h"

#include "engine/tween/shortcuts.h"

namespace Velorn {

namespace {
constexpr float kOpenRadium = 0.46f;
constexpr float kClosedRadium = -0.1f;
}  // namespace

void SwitchAnimShaderEffect::Awake() {
    Init();
    Apply();
}

void SwitchAnimShaderEffect::Init() {
    if (m_HasInit) return;
    m_HasInit = true;
    if (!m_Image) m_Image = GetComponent<engine::RawImage>();
}

void SwitchAnimShaderEffect::Apply() {
    if (m_Material) m_Material->SetFloat(RADIUM_PROPERTY, m_Radium);
    if (engine::RawImage* image = m_Image.get()) image->material = m_Material;
}

void SwitchAnimShaderEffect::FadeIn(const Run<>& callBack) {
    TweenRadium(kOpenRadium, kClosedRadium, m_FadeInDuration, false, callBack);
}

void SwitchAnimShaderEffect::FadeOut(const Run<>& callBack) {
    TweenRadium(kClosedRadium, kOpenRadium, m_FadeOutDuration, true, callBack);
}

void SwitchAnimShaderEffect::TweenRadium(float from, float to, float duration, bool easeIn,
                                         const Run<>& callBack) {
    // A fade may be asked for before Awake has run; m_HasInit makes the second call harmless.
    Init();
    // Set before the tween is built, because its getter reads m_Radium: a fade starts from its own
    // end of the range, not from the current radius.
    m_Radium = from;
    // Both lambdas test this reference before touching the component, so a step without it reads 0
    // and writes nothing.
    engine::Ref<SwitchAnimShaderEffect> self(this);
    auto tween = engine::tween::Value([self] { return self ? self->m_Radium : 0.0f; },
                                      [self](float value) {
                                          if (self) self->m_Radium = value;
                                      },
                                      to, duration, this);
    if (easeIn) tween->SetEase(engine::tween::Ease::InQuad);
    if (callBack) tween->OnComplete(callBack);
}

}  // namespace Velorn
