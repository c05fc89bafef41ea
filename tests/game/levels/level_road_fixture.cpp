/*
 * Builds the world in which the level road tests run and gives them shortcuts to the record, the
 * schedule and the panels. SetUp goes from content and panel registration through the language
 * table and the analytics recorder to the player record, and then to the schedule, whose current
 * entry depends on the record's level. UseSchedule and SetLevel each bring that entry back in line
 * after a change.
 */
#include "level_road_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/core/events/event_system.h"
#include "framework/core/modules/module.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/gameplay/chat_mode_hooks.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/start/game_content.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/modules/ui_data_module.h"

namespace testing_support {

using Halvane::Game::SmallGameManager;

namespace {
// An empty subclass, so that a concrete component exists to host the UI module.
class MainActor : public Velorn::AbstractModuleMgr {};
}  // namespace

void LevelRoadTest::SetUp() {
    WorldTest::SetUp();
    Halvane::Game::RegisterGameContent();
    Halvane::Game::UIDataModule::RegisterStaticPanel();
    engine::GameObject::Create("[Game]")->AddComponent<MainActor>()->AddCom<Halvane::Game::UIDataModule>();
    Velorn::I18Mgr::S()->Init();
    Velorn::TDTableMetaData meta = Velorn::TDLanguageTable::GetLanguageMetaData();
    Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
    // The recorder joins before the record and the schedule start, so it can take events sent
    // while they do.
    Velorn::DataAnalysisMgr::S()->AddAdapter(analytics);
    Halvane::Game::GameDataMgr::S()->Init();
    SmallGameManager::S()->Init();
}

void LevelRoadTest::TearDown() {
    // Hooks are cleared here so that none set during one test reaches the next.
    Halvane::Game::ChatModeHooks::Clear();
    WorldTest::TearDown();
}

Halvane::Game::PlayerInfoData* LevelRoadTest::Record() {
    return Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
}

void LevelRoadTest::UseSchedule(const std::string& json) {
    SmallGameManager* manager = SmallGameManager::S();
    manager->m_SmallGameData = Halvane::Game::SmallGameData::FromJson(json);
    // The old entry came from the replaced schedule and is dropped before the new one is looked
    // up.
    manager->m_SceneSmallGameData = nullptr;
    manager->UpdateCurrentSceneSmallGameData();
}

void LevelRoadTest::SetLevel(int curLevel) {
    Record()->curLevel = curLevel;
    Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnUpdateSmallGameData);
}

bool LevelRoadTest::IsOpen(Halvane::Game::UIID id) {
    return Velorn::UIMgr::S()->FindPanel(id) != nullptr;
}

void LevelRoadTest::OpenTop(Halvane::Game::UIID id) {
    Velorn::UIMgr::S()->OpenTopPanel(id);
    Step();
}

int LevelRoadTest::LoadedScenes(const std::string& name) {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (engine::SceneManager::GetSceneAt(i)->name() == name) ++count;
    }
    return count;
}

}  // namespace testing_support
