// LevelReports: the two pairs of level events a level sends: "game_start" and "game_end", and
// "gt_start_play" and "gt_end_play", whose "duration" is the seconds component (0 to 59) of the
// time played, not the total seconds. A chat level names its play by its level number, a small game
// by "<level>_<order>". Static functions only.
#pragma once
#include <string>

#include "engine/core/date_time.h"

namespace Halvane::Game {

class LevelReports {
  public:
    static void GameStart(const std::string& startType, const std::string& gameType, int gameId);
    static void GameEnd(const std::string& startType, const std::string& gameType, int gameId, bool isWin,
                        const std::string& endType, const std::string& gameDetail = "null");
    static void StartPlay(const std::string& ectypeName);
    static void EndPlay(const std::string& ectypeName, const std::string& result,
                        const engine::DateTime& startTime);
    // The seconds component of the time since `startTime` on the local clock: 75 s report 15.
    static int Duration(const engine::DateTime& startTime);
};

}  // namespace Halvane::Game
