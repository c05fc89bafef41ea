/*
 * Reads the player's part out of the saved game file anew on each call.
 */
#include "support/saved_record.h"

#include "framework/resources/saves/serialize_helper.h"
#include "game/shell/record/game_data_handler.h"

namespace testing_support {

nlohmann::json SavedPlayerRecord() {
    auto file = Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(
        Halvane::Game::GameDataHandler::s_path(), true);
    // A default json is null, so a missing key answers the same as an unreadable file.
    return file && file->contains("playerInfoData") ? (*file)["playerInfoData"] : nlohmann::json();
}

}  // namespace testing_support
