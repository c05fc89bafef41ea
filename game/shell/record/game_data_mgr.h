// GameDataMgr: the entry point to the saved player record for the whole game. Init (once, at the
// gameplay start) loads or creates the record and points the wooden-block board model at it;
// before it there is no record.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "game/shell/record/game_data_handler.h"

namespace Halvane::Game {

class GameDataMgr : public Velorn::TSingleton<GameDataMgr> {
  public:
    void Init();
    // nullptr before Init.
    PlayerInfoData* GetPlayerInfoData() const;
    GameData* GetGameData() const;
    // Writes the file now, changed or not.
    void Save();
    void OnReset();
    GameDataHandler* gameDataHandler() const { return m_GameDataHandler.get(); }

    // The cloud level text the game manager pulled in this run, if any; the game manager fills it
    // at start, and the record adopts the text when it loads.
    static inline std::function<std::optional<std::string>()> s_PulledCloudLevelData;

  private:
    void OnAddCoinNum(int key, const engine::ObjectArray& param) {}
    std::unique_ptr<GameDataHandler> m_GameDataHandler;
    // A second Init is refused by the bus and keeps the first listener.
    engine::ConnectionList m_Connections;
};

}  // namespace Halvane::Game
