/*
 * Gives the record tests their access to the saved file, at the path the game itself uses, so both
 * sides work on the same file.
 */
#include "record_fixture.h"

#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/saves/serialize_helper.h"
#include "game/shell/record/game_data_handler.h"

namespace testing_support {

nlohmann::json RecordTest::SavedJson() {
    auto json = Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(
        Halvane::Game::GameDataHandler::s_path(), true);
    return json ? *json : nlohmann::json();
}

void RecordTest::WriteSavedRecord(const nlohmann::json& record) {
    // Callers pass the inner record; the wrapping object is added here.
    nlohmann::json file = {{"playerInfoData", record}};
    ASSERT_TRUE(
        Velorn::SerializeHelper::WriteJsonText(Halvane::Game::GameDataHandler::s_path(), file.dump(), true));
}

std::string RecordTest::FileBytes() {
    return engine::FileIo::ReadAll(Halvane::Game::GameDataHandler::s_path()).value_or("<none>");
}

void RecordTest::NextRun() {
    ResetEverything();
    // The folder is set again after the reset, so the next run finds the same files.
    engine::Application::persistentDataPath(dataDir());
}

}  // namespace testing_support
