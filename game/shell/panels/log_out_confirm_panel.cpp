#include "game/shell/panels/log_out_confirm_panel.h"

#include <filesystem>
#include <system_error>

#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/log.h"
#include "game/shell/define.h"
#include "game/shell/game_data_handler.h"
#include "game/shell/panels/button_hooks.h"

namespace Halvane::Game {

void LogOutConfirmPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Hook(m_ConfirmBtn, engine::Bind(this, &LogOutConfirmPanel::OnConfirmBtnClick));
    Hook(m_CancelBtn, engine::Bind(this, &LogOutConfirmPanel::OnCancelBtnClick));
}

void LogOutConfirmPanel::OnConfirmBtnClick() {
    engine::PlayerPrefs::DeleteAll();
    const std::string& record = GameDataHandler::s_path();
    std::error_code error;
    if (std::filesystem::exists(record, error) && !std::filesystem::remove(record, error))
        Velorn::Log::e("Log out: the player record could not be deleted: {0}", error.message());
    engine::PlayerPrefs::SetInt(Define::LogoutKey, 1);
    engine::Application::Quit();
}

}  // namespace Halvane::Game
