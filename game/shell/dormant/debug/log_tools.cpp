/*
 * Collects log text in m_Content and mirrors it into the text element when there is one, so lines
 * logged without it are still kept.
 */
#include "game/shell/dormant/debug/log_tools.h"

#include "framework/resources/config/app_config.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void LogTools::OnUIInit() {
    AbstractPanel::OnUIInit();
    const Velorn::AppConfig* config = Velorn::AppConfig::S();
    // Release mode hides the panel even with debug tools active; without a config, DebugTools
    // alone decides.
    if ((config && config->m_AppMode == Velorn::APP_MODE::ReleaseMode) || !DebugTools::Active()) {
        gameObject()->SetActive(false);
        return;
    }
    if (m_LogBtn) {
        m_LogBtn->onClick += engine::Delegate<void()>::Guarded(this, [this] {
            if (m_IsShowing) Show(true);
        });
    }
}

void LogTools::Info(const std::string& value) {
    // No separator is added, so callers supply their own line breaks.
    m_Content += value;
    if (m_ContentText) m_ContentText->text = m_Content;
}

void LogTools::Show(bool show) {
    if (m_ContentText) m_ContentText->gameObject()->SetActive(show);
    m_IsShowing = !show;
}

}  // namespace Halvane::Game
