/*
 * Keeps the step's cell as given and hands it to the panel unread.
 */
#include "game/guide/dormant/chara_words_command.h"

#include "framework/core/log/log.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

void CharaWordsCommand::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) {
        // An empty cell is refused, so params stored earlier stay in place.
        Velorn::Log::w("CharaWordsCommand Init With Invalid Param.");
        return;
    }
    m_Params = pv;
}

void CharaWordsCommand::OnStart() {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::GuideWordsPanel, nullptr, m_Params);
}

void CharaWordsCommand::OnFinish(bool forceClean) {
    // The step can finish with no manager alive or the panel already gone; either way there is
    // nothing to close.
    Velorn::UIMgr* mgr = Velorn::UIMgr::Existing();
    if (mgr && mgr->FindPanel(UIID::GuideWordsPanel)) mgr->ClosePanelAsUIID(UIID::GuideWordsPanel);
}

}  // namespace Halvane::Game
