/*
 * Fades the caption down to 0.1 in one second and back to full in one and a half, without end; the
 * handle is kept because an endless sequence has to be killed, on reopening as well as on closing.
 */
#include "game/guide/dormant/skip_guide_panel.h"

#include "engine/tween/shortcuts.h"
#include "framework/core/log/log.h"

namespace Halvane::Game {

void SkipGuidePanel::OnPanelOpen(const engine::ObjectArray& args) {
    Velorn::Log::w("=====skip guide=====");
    if (m_Pulse) m_Pulse->Kill();
    m_Pulse = nullptr;
    engine::Text* text = m_Text0.get();
    if (!text) return;
    auto pulse = engine::tween::NewSequence();
    pulse->Append(engine::tween::Fade(text, 0.1f, 1.0f));
    pulse->Append(engine::tween::Fade(text, 1.0f, 1.5f));
    pulse->SetLoops(-1);
    m_Pulse = pulse;
}

void SkipGuidePanel::OnClose() {
    if (m_Pulse) m_Pulse->Kill();
    m_Pulse = nullptr;
}

}  // namespace Halvane::Game
