/*
 * Checks the shipped small-game schedule against what the game can load and say. The first test
 * walks each scheduled game and asks the scene manager whether its scene is registered. The second
 * gathers text keys, switches the application between English and French, reads the language table
 * anew for each and looks up each key.
 */
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/small_game_manager.h"
#include "../level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

using LevelRoadContentTest = LevelRoadTest;

TEST_F(LevelRoadContentTest, EveryScheduledGameHasAScene) {
    std::shared_ptr<SmallGameData> schedule = SmallGameManager::S()->m_SmallGameData;
    // The loops below dereference the schedule, so the test stops here when there is none.
    ASSERT_TRUE(schedule);
    for (const auto& entry : schedule->SceneSmallGameDataList) {
        for (const auto& game : *entry->SmallGameDataList) {
            SCOPED_TRACE(game->gameName);
            EXPECT_TRUE(engine::SceneManager::IsRegistered(game->SceneNameStr()));
        }
    }
}

TEST_F(LevelRoadContentTest, BothLanguagesHoldTheTextsOfTheLevelRoad) {
    std::vector<std::string> keys{"LevelPanel_Title",          "LevelPanel_Settings", "LevelPanel_Continue",
                                  "LevelPanel_WoodGame",       "LevelPanel_NewMap",   "SmallGamePanel_Again",
                                  "SmallGamePanel_Skip",       "SuccessPanel_Title",  "SuccessPanel_Continue",
                                  "SmallGameName_FindTheStar", "FindTheStar_Prompt",  "FindTheStar_Found",
                                  "FindTheStar_Missed"};
    // The names come from the schedule itself, so a newly scheduled game has its name checked
    // without a change to the list above.
    for (const auto& entry : SmallGameManager::S()->m_SmallGameData->SceneSmallGameDataList) {
        for (const auto& game : *entry->SmallGameDataList)
            keys.push_back(game->gameName);
    }
    for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::French}) {
        SCOPED_TRACE(engine::SystemLanguageName(language));
        engine::Application::systemLanguage(language);
        // The language is set before the manager is initialised and the table's meta data is
        // fetched, so each pass looks up the texts of its own language.
        Velorn::I18Mgr::S()->Init();
        Velorn::TDTableMetaData meta = Velorn::TDLanguageTable::GetLanguageMetaData();
        Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
        std::string value;
        for (const std::string& key : keys)
            EXPECT_TRUE(Velorn::TDLanguageTable::TryGet(key, value) && !value.empty()) << key;
    }
}

}  // namespace
