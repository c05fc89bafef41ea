// Test helper: saves the player record in a loop until it is killed. Every save holds one
// generation n in all of its counters, so a reader can tell a whole record from a mixed one.
// It writes "ready" once loaded and "saved" after each save.
// Usage: record_save_loop DATA_DIR
#include <cstdio>
#include <string>

#include "engine/io/application.h"
#include "game/shell/record/game_data_mgr.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_save_loop DATA_DIR\n");
        return 2;
    }
    engine::Application::persistentDataPath(argv[1]);
    Halvane::Game::GameDataMgr* mgr = Halvane::Game::GameDataMgr::S();
    mgr->Init();
    Halvane::Game::PlayerInfoData* record = mgr->GetPlayerInfoData();
    if (!record) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int n = record->tipCount + 1;; ++n) {
        record->tipCount = n;
        record->curLevel = n % Halvane::Game::PlayerInfoData::kMaxLevel + 1;
        record->coinNumStr = std::to_string(n);
        // Enough entries that a write takes a while and a kill can land inside it.
        for (int key = 0; key < 2000; ++key)
            record->levelEnterDic[std::to_string(key)] = n;
        mgr->Save();
        std::printf("saved\n");
        std::fflush(stdout);
    }
}
