#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "game/shell/record/game_data_mgr.h"
#include "../record_fixture.h"

extern char** environ;

using namespace Halvane::Game;

namespace {

class RecordKillTest : public testing_support::RecordTest {
  protected:
    static std::string Helper() {
        const char* build = std::getenv("WENDRIX_BUILD_DIR");
        return build ? std::string(build) + "/tests/record_save_loop" : std::string();
    }
    // Starts the saving child; its standard output is read from `out`.
    pid_t StartChild(int& out) {
        int pipeFds[2];
        EXPECT_EQ(pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string program = Helper();
        std::string dir = dataDir();
        char* args[] = {program.data(), dir.data(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        out = pipeFds[0];
        return pid;
    }
    // Reads one line the child wrote ("ready" at start, "saved" after each whole save).
    static bool ReadLine(int out) {
        char c = 0;
        while (read(out, &c, 1) == 1)
            if (c == '\n') return true;
        return false;
    }
};

// The record is saved over and over by a child that is killed at random moments; after each kill
// the file must load as one whole record, the last one or the one before it.
TEST_F(RecordKillTest, EveryFileLeftByAKilledWriterLoadsAsAWholeRecord) {
    if (Helper().empty()) GTEST_SKIP() << "run through ctest, which says where the helper program is";
    std::mt19937 random(20260615);
    int lastGeneration = 0;
    int progressed = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int out = -1;
        pid_t child = StartChild(out);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(ReadLine(out));
        // Let a few saves finish first (so that the record moves on however slow the machine is),
        // then kill at a random moment, most likely inside the next write.
        int saves = std::uniform_int_distribution<int>(0, 2)(random);
        for (int i = 0; i < saves; ++i)
            ASSERT_TRUE(ReadLine(out));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        kill(child, SIGKILL);
        close(out);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        NextRun();
        GameDataMgr::S()->Init();
        PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(log().Contains("Damaged save file"));
        // The temporary file of the write the kill cut short went with the load.
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(GameDataHandler::s_path()).parent_path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
        int n = record->tipCount;
        EXPECT_GE(n, lastGeneration);
        if (n > 5) {
            EXPECT_EQ(record->curLevel, n % PlayerInfoData::kMaxLevel + 1);
            EXPECT_EQ(record->coinNumStr, std::to_string(n));
            ASSERT_EQ(record->levelEnterDic.size(), 2000u);
            for (const auto& [key, value] : record->levelEnterDic)
                ASSERT_EQ(value, n) << key;
        }
        if (n > lastGeneration) ++progressed;
        lastGeneration = n;
        log().Clear();
    }
    EXPECT_GT(progressed, 5);
    // No damaged copy was ever moved aside.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(GameDataHandler::s_path()).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".bad"), std::string::npos) << entry.path();
}

}  // namespace
