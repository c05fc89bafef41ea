// GameData: the game's saved-data class, holding the player record; saved as one file by
// GameDataHandler. All records share GameDataHandler's dirty recorder.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/resources/saves/i_data_class.h"
#include "game/shell/record/player_info_data.h"

namespace Halvane::Game {

class GameData : public Velorn::IDataClass {
  public:
    GameData();
    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    std::shared_ptr<PlayerInfoData> playerInfoData;
};

void to_json(nlohmann::json& j, const GameData& data);
void from_json(const nlohmann::json& j, GameData& data);

}  // namespace Halvane::Game
