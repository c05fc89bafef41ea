/*
 * Shows the no-network notice, counts the showing and quits on its button. The gameplay manager's
 * isNetworkPanelShowing flag goes up in OnUIInit and down in OnClose, so those two must stay
 * paired or the flag would stay stale.
 */
#include "game/shell/panels/check_net_work_panel.h"

#include <string>

#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/ui_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/panels/button_hooks.h"

namespace Halvane::Game {

void CheckNetWorkPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (GameplayMgr* gameplay = GameplayMgr::Existing()) gameplay->isNetworkPanelShowing = true;
}

void CheckNetWorkPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
    HookOnce(m_BtnCloses, engine::Bind(this, &CheckNetWorkPanel::OnQuit));
    // On a fresh install the key is missing, so 0 + 1 stores and reports "1"; the next showing
    // gives "2".
    const int times = engine::PlayerPrefs::GetInt(TimesKey, 0) + 1;
    engine::PlayerPrefs::SetInt(TimesKey, times);
    Velorn::DataAnalysisMgr::CustomEventDic("network_error_times",
                                            Velorn::EventParams{{"times", std::to_string(times)}});
}

void CheckNetWorkPanel::OnQuit() {
    engine::Application::Quit();
}

void CheckNetWorkPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

void CheckNetWorkPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // The manager is looked up again and may be absent, in which case there is no flag to lower.
    if (GameplayMgr* gameplay = GameplayMgr::Existing()) gameplay->isNetworkPanelShowing = false;
}

}  // namespace Halvane::Game
