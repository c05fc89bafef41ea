// GameDataHandler: the saved-data handler of GameData; making one loads the data (or a new
// record). Every write is forced.
#pragma once
#include <memory>
#include <string>

#include "framework/resources/saves/data_class_handler.h"
#include "game/shell/record/game_data.h"

namespace Halvane::Game {

class GameDataHandler : public Velorn::DataClassHandler<GameData> {
  public:
    GameDataHandler() { Load(); }

    GameData* GetGameData() const { return data(); }
    PlayerInfoData* GetPlayerInfodata() const;
    void Save() { DataClassHandler::Save(true); }
    static const std::string& s_path() { return dataFilePath(); }

    static inline const std::shared_ptr<Velorn::DataDirtyRecorder> s_DataDirtyRecorder =
        std::make_shared<Velorn::DataDirtyRecorder>();
};

}  // namespace Halvane::Game
