// Fuzz target of the player record: any bytes as the text of the saved record file (stored
// encrypted, as the game stores it), loaded as at a gameplay start, read the way the panels and the
// wooden-block board read it, and saved. Whatever loads keeps the level on its road and saves; the
// next run loads what was saved and saves it again unchanged.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"
#include "framework/resources/saves/serialize_helper.h"
#include "fuzz/fuzz_support.h"
#include "game/shell/record/game_data_handler.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"

using Halvane::Game::GameDataHandler;
using Halvane::Game::GameDataMgr;
using Halvane::Game::PlayerInfoData;

namespace {

using fuzz_support::Check;

// A new process on the same data folder.
void NextRun() {
    engine::ResetHooks::ResetAll();
    engine::Application::persistentDataPath(fuzz_support::SetUp());
}

// One run of the game on the saved file: the start's load, what the panels and the board read, a
// move of the board's state into the record and the forced save. The saved file's JSON.
nlohmann::json PlayOnce() {
    GameDataMgr::S()->Init();
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    Check(record != nullptr);
    Check(record->GetLevel() >= 1 && record->GetLevel() <= PlayerInfoData::kMaxLevel);
    (void)record->UserIsPassCurrentLevelChat();
    (void)record->GetUserPassCurrentLevelSmallGameCount();
    (void)record->GetPassSmallGameCountByLevelNumber(record->SmallGameKey());
    (void)record->GetCoinNum();
    WoodenblockMatrixData* board = WoodenblockMatrixData::S();
    board->LoadData();
    (void)board->IsCanEliminate();
    board->SaveData();
    GameDataMgr::S()->Save();
    auto saved = Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(GameDataHandler::s_path(), true);
    Check(saved != nullptr);
    return *saved;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NextRun();
    Check(Velorn::SerializeHelper::WriteJsonText(GameDataHandler::s_path(),
                                                 std::string(fuzz_support::Bytes(data, size)), true));
    const nlohmann::json first = PlayOnce();
    NextRun();
    Check(PlayOnce() == first);
    return 0;
}
