// The whole game's content for a program started in-process, with a start scene of its own that
// holds the app loader and one stand-in component of the test's (which plays the part the test
// skips, e.g. a chat level's win).
#pragma once
#include <string>

#include "app/program.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/app_loader.h"
#include "game/shell/game_content.h"
#include "game/shell/game_data_mgr.h"
#include "game/shell/player_info_data.h"
#include "game/shell/ui_id.h"

namespace testing_support {

// The win of the first chat level once its panel opens: the level counts as passed, the record
// moves `Levels` levels on, and the map opens as the chat level does.
template <int Levels>
class ChatWinStandIn : public engine::Component {
  protected:
    void LateUpdate() override {
        Velorn::UIMgr* ui = Velorn::UIMgr::Existing();
        if (won_ || !ui || !ui->FindPanel(Halvane::Game::UIID::MainGamePanel)) return;
        won_ = true;
        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        record->UpdateLevelPassCount(std::to_string(record->curLevel), 1);
        record->AddLevel(Levels);
        ui->OpenTopPanel(Halvane::Game::UIID::LevelPanelABTest);
        ui->ClosePanelAsUIID(Halvane::Game::UIID::MainGamePanel);
    }

  private:
    bool won_ = false;
};

template <class StandIn>
app::StartContent GameStartContent(const std::string& sceneName) {
    return {[sceneName] {
                Halvane::Game::RegisterGameContent();
                engine::SceneManager::RegisterScene(sceneName, [](engine::Scene&) {
                    engine::GameObject::Create("AppLoader")->AddComponent<Halvane::Game::AppLoader>();
                    engine::GameObject::Create(engine::ShortTypeName<StandIn>())
                        ->template AddComponent<StandIn>();
                });
            },
            sceneName};
}

}  // namespace testing_support
