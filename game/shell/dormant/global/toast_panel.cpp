/*
 * Opening sets the count to zero and lets Update add game time; closing by whatever route stops
 * it.
 */
#include "game/shell/dormant/global/toast_panel.h"

#include <string>

#include "engine/core/time.h"

void ToastPanel::OnPanelOpen(const engine::ObjectArray& args) {
    if (engine::Text* content = m_Content.get()) {
        const auto* text = engine::ArgAs<std::string>(args, 0);
        content->text = text ? *text : std::string();
    }
    m_Time = 0;
    m_IsInit = true;
}

void ToastPanel::OnClose() {
    AbstractPanel::OnClose();
    m_Time = 0;
    m_IsInit = false;
}

void ToastPanel::Update() {
    if (!m_IsInit) return;
    m_Time += engine::Time::deltaTime();
    if (m_Time > kShowSeconds) {
        // Cleared before the close, so that a further Update cannot ask for the same close again.
        m_IsInit = false;
        CloseSelfPanel();
    }
}
