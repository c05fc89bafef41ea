/*
 * Sets the words first and then opens the mask if the cell asks for one.
 */
#include "game/guide/dormant/guide_words_panel.h"

#include <exception>

#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_id.h"

namespace Halvane::Game {

void GuideWordsPanel::OnPanelOpen(const engine::ObjectArray& args) {
    if (args.empty()) return;
    // Without a second element the label keeps its text.
    if (engine::Text* text = m_DisText.get(); text && args.size() > 1)
        text->text = Velorn::TDLanguageTable::Get(Velorn::GuideParam::Text(args, 1));
    bool showMask = false;
    // A flag that StrictBool rejects is logged and counts as no mask; the words still show.
    try {
        showMask = Velorn::GuideParam::StrictBool(args, 0);
    } catch (const std::exception& e) {
        Velorn::Log::e(e);
    }
    if (showMask) OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
}

}  // namespace Halvane::Game
