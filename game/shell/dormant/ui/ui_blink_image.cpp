/*
 * Update moves through three phases, the start delay, the sweep and the wait between sweeps,
 * chosen by m_StartBlink and m_IsBlinking. Start builds the material that SetOffset writes to, and
 * OnEnable goes back to the delay phase.
 */
#include "game/shell/dormant/ui/ui_blink_image.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"

namespace Halvane::Game {
namespace {
constexpr const char* kOffset = "_CurrentOffset";
constexpr const char* kTexture = "_BlinkTexture";
}  // namespace

void UIBlinkImage::Start() {
    m_Mat = std::make_shared<engine::Material>(engine::Shader::Find("UIBlinkImage"));
    if (auto* image = GetComponent<engine::Image>()) image->material = m_Mat;
    m_Mat->SetTexture(kTexture, m_BlinkTexture);
    m_Mat->SetTextureScale(kTexture, {m_Tilling_x, 1});
    m_Mat->SetFloat(kOffset, -1);
}

// m_IsBlinking and m_CurOffset may keep old values here, because StartBlink sets both when the
// delay ends.
void UIBlinkImage::OnEnable() {
    m_StartBlink = false;
    m_CurrentDelayTime = 0;
    m_CurrentIntervalTime = 0;
}

void UIBlinkImage::Update() {
    float dt = engine::Time::deltaTime();
    if (!m_StartBlink) {
        m_CurrentDelayTime += dt;
        if (m_CurrentDelayTime > m_StartDelayTime) StartBlink();
    } else if (m_IsBlinking) {
        m_CurOffset -= dt * m_Speed;
        // With the default m_StartOffset_x of 1 the shader value falls from 2 to about 1; the last
        // frame can pass the end slightly.
        SetOffset(m_CurOffset + m_StartOffset_x);
        if (m_CurOffset <= 0) m_IsBlinking = false;
    } else {
        m_CurrentIntervalTime += dt;
        if (m_CurrentIntervalTime > m_BlinkInterval) {
            m_IsBlinking = true;
            m_CurOffset = 1;
            m_CurrentIntervalTime = 0;
        }
    }
}

void UIBlinkImage::StartBlink() {
    m_StartBlink = true;
    m_IsBlinking = true;
    m_CurOffset = 1;
    m_CurrentIntervalTime = 0;
}

void UIBlinkImage::ResetOffset() {
    SetOffset(1);
}

void UIBlinkImage::SetOffset(float offset) {
    // The material exists only after Start, so earlier calls do nothing.
    if (m_Mat) m_Mat->SetFloat(kOffset, offset);
}

}  // namespace Halvane::Game
