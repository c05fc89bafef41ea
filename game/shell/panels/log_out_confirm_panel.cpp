#include "game/shell/panels/log_out_confirm_panel.h"

#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"
#include "game/shell/ids/define.h"
#include "game/shell/record/game_data_handler.h"
#include "game/shell/panels/button_hooks.h"

namespace Halvane::Game {

void LogOutConfirmPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Hook(m_ConfirmBtn, engine::Bind(this, &LogOutConfirmPanel::OnConfirmBtnClick));
    Hook(m_CancelBtn, engine::Bind(this, &LogOutConfirmPanel::OnCancelBtnClick));
}

void LogOutConfirmPanel::OnConfirmBtnClick() {
    engine::PlayerPrefs::DeleteAll();
    // The record's saves that still come on the way out (the pause, the quit) must not bring it back.
    std::string error;
    if (!GameDataHandler::DeleteFile(&error))
        Velorn::Log::e("Log out: the player record could not be deleted: {0}", error);
    engine::PlayerPrefs::SetInt(Define::LogoutKey, 1);
    engine::Application::Quit();
}

}  // namespace Halvane::Game
