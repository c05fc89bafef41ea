/*
 * Turns the start and end of a level into named analytics events and hands them to
 * DataAnalysisMgr. The functions hold no state: the caller keeps the start time and passes it to
 * EndPlay, which works out the duration at the moment of sending. Starts and ends are not matched
 * here, so pairing them is up to the caller.
 */
#include "game/levels/level_reports.h"

#include "framework/sdk/data_analysis_mgr.h"

namespace Halvane::Game {

void LevelReports::GameStart(const std::string& startType, const std::string& gameType, int gameId) {
    Velorn::DataAnalysisMgr::CustomEventDic(
        "game_start",
        Velorn::EventParams{
            {"start_type", startType}, {"game_type", gameType}, {"game_id", std::to_string(gameId)}});
}

// A caller that leaves out gameDetail sends the text "null", not an empty value. The win flag goes
// out as the word "true" or "false".
void LevelReports::GameEnd(const std::string& startType, const std::string& gameType, int gameId, bool isWin,
                           const std::string& endType, const std::string& gameDetail) {
    Velorn::DataAnalysisMgr::CustomEventDic("game_end",
                                            Velorn::EventParams{{"start_type", startType},
                                                                {"game_type", gameType},
                                                                {"game_id", std::to_string(gameId)},
                                                                {"is_win", isWin ? "true" : "false"},
                                                                {"end_type", endType},
                                                                {"game_detail", gameDetail}});
}

void LevelReports::StartPlay(const std::string& ectypeName) {
    Velorn::DataAnalysisMgr::CustomEventDic("gt_start_play",
                                            Velorn::EventParams{{"ectype_name", ectypeName}});
}

void LevelReports::EndPlay(const std::string& ectypeName, const std::string& result,
                           const engine::DateTime& startTime) {
    // EventObjectParams lets the duration stay a number beside the text values; the other events
    // here send text alone.
    Velorn::DataAnalysisMgr::CustomEventDic(
        "gt_end_play",
        Velorn::EventObjectParams{
            {"ectype_name", ectypeName}, {"result", result}, {"duration", Duration(startTime)}});
}

int LevelReports::Duration(const engine::DateTime& startTime) {
    return (engine::DateTime::Now() - startTime).Seconds();
}

}  // namespace Halvane::Game
