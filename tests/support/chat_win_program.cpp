#include "support/chat_win_program.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/start/app_loader.h"
#include "game/shell/start/game_content.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace testing_support {
namespace {

using Halvane::Game::UIID;

const char* kScene = "ChatWinProgram";
// Zero or less keeps the level already in the record.
int g_chatLevel = 0;

class ChatWinStandIn : public engine::Component {
  protected:
    void LateUpdate() override {
        Velorn::UIMgr* ui = Velorn::UIMgr::Existing();
        // The panel may take many frames to appear, so this is tried every frame, and won_ limits
        // it to one win.
        if (won_ || !ui || !ui->FindPanel(UIID::MainGamePanel)) return;
        won_ = true;
        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        if (g_chatLevel > 0) record->curLevel = g_chatLevel;
        // The pass is counted before AddLevel, so it is booked under the level just played.
        record->UpdateLevelPassCount(std::to_string(record->curLevel), 1);
        record->AddLevel(1);
        ui->OpenTopPanel(UIID::LevelPanelABTest);
        ui->ClosePanelAsUIID(UIID::MainGamePanel);
    }

  private:
    bool won_ = false;
};

}  // namespace

app::StartContent ChatWinContent(int chatLevel, std::optional<int> seed) {
    g_chatLevel = chatLevel;
    return {[seed] {
                // Seeded before the content is registered, so numbers drawn from then on follow
                // the seed.
                if (seed) engine::Random::InitState(*seed);
                Halvane::Game::RegisterGameContent();
                engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
                    engine::GameObject::Create("AppLoader")->AddComponent<Halvane::Game::AppLoader>();
                    engine::GameObject::Create("ChatWinStandIn")->AddComponent<ChatWinStandIn>();
                });
            },
            kScene};
}

}  // namespace testing_support
