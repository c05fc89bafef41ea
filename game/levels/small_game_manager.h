// SmallGameManager: the small-game schedule and the questions the panels ask of it: whether the chat
// level just won (N = curLevel - 1, since a win raises the level first) has small games, whether they
// are all passed, which comes next and which variant its scene shows. Progress is counted in the
// player record. A plain singleton for the process, initialised once at the gameplay start; the
// current entry is kept until event OnUpdateSmallGameData or a lookup without one recomputes it.
// Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "game/levels/small_game_data.h"

namespace Halvane::Game {

class SmallGameManager : public Velorn::TSingleton<SmallGameManager> {
  public:
    std::shared_ptr<SmallGameData> m_SmallGameData;
    std::shared_ptr<SingleSceneLoadSmallGameData> m_SceneSmallGameData;

    // Loads the schedule, listens for OnUpdateSmallGameData and computes the current entry.
    void Init();
    // The current entry, computed first when there is none.
    std::shared_ptr<SingleSceneLoadSmallGameData> SceneSmallGameData();
    void UpdateCurrentSceneSmallGameData();

    bool IsCurrentLevelHaveSmallGame() const;
    bool IsFinishedCurrentLevelAllSmalllGame();
    bool IsFinishedSmallGameByLevelNumber(const std::string& levelNumber);
    // The next game to play (the argument is not used), or null.
    std::shared_ptr<SingleSmallGameData2> GetGameDataByLevel(int levelNumber);
    // The variant index for the scene of the game being played.
    int GetRepeatSceneCount(int level);

    // The entry number of chat level n among `entries` entries: 1 to entries, the last one serving
    // every multiple of `entries`; 0 when there are none.
    static int EntryNumber(int n, int entries);

  private:
    void OnUpdateSmallGameDataCallBack(int key, const engine::ObjectArray& param);
    bool HasSchedule() const { return m_SmallGameData && m_SmallGameData->dataList; }
    // A second Init is refused by the bus and keeps the first listener.
    engine::ConnectionList m_Connections;
    // The first entry serving the chat level just won, or null.
    std::shared_ptr<SingleSceneLoadSmallGameData> FindCurrentLevelEntry() const;
    // The game count of the current entry (computed when none); nullopt without an entry or games.
    std::optional<int> CurrentGameCount();
};

}  // namespace Halvane::Game
