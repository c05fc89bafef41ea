/*
 * Creates, loads and converts the saved game data around its one player record. A new game goes
 * through InitWithEmptyData; a loaded file goes through from_json and then OnDataLoadFinish, which
 * throws if no record was read.
 */
#include "game/shell/record/game_data.h"

#include "engine/core/exceptions.h"
#include "game/shell/record/game_data_handler.h"

namespace Halvane::Game {

GameData::GameData() {
    SetDirtyRecorder(GameDataHandler::s_DataDirtyRecorder);
}

void GameData::InitWithEmptyData() {
    playerInfoData = std::make_shared<PlayerInfoData>();
    playerInfoData->SetDefaultValue();
    playerInfoData->InitWithEmptyData();
}

void GameData::OnDataLoadFinish() {
    // A file without a record cannot be finished; the handler then starts a fresh one.
    if (!playerInfoData)
        throw engine::InvalidOperationException("The saved game data holds no player record.");
    // Has to come before the record's own finish, which already marks the record dirty through
    // CheckAndInit.
    playerInfoData->SetDirtyRecorder(dirtyRecorder());
    playerInfoData->OnDataLoadFinish();
}

PlayerInfoData* GameDataHandler::GetPlayerInfodata() const {
    GameData* d = data();
    return d ? d->playerInfoData.get() : nullptr;
}

void to_json(nlohmann::json& j, const GameData& data) {
    j = {{"playerInfoData",
          data.playerInfoData ? nlohmann::json(*data.playerInfoData) : nlohmann::json(nullptr)}};
}

void from_json(const nlohmann::json& j, GameData& data) {
    auto it = j.find("playerInfoData");
    if (it == j.end() || it->is_null()) return;
    auto record = std::make_shared<PlayerInfoData>();
    // Reading throws if the value is no object; with a separate record, data then keeps the one it
    // had.
    it->get_to(*record);
    data.playerInfoData = std::move(record);
}

}  // namespace Halvane::Game
