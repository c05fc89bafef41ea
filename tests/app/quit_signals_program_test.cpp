// SIGINT, SIGTERM and SIGHUP end the running program the way `quit` does, whichever front end
// runs: the game loses the focus and saves, the preferences are written and the data folder is let
// go; the exit status tells the signal.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/application.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "framework/resources/saves/serialize_helper.h"
#include "framework/sdk/social_mgr.h"
#include "game/shell/record/game_data_handler.h"
#include "support/shell.h"
#include "support/world_fixture.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Sanitizer builds on a busy machine start slowly.
constexpr auto kStartLimit = std::chrono::seconds(90);
constexpr auto kQuitLimit = std::chrono::seconds(60);

struct FrontEnd {
    const char* name;
    std::vector<std::string> args;
    // Typed at the console once the program runs.
    std::string typed;
    // Run with --script when not empty.
    std::string script;
};

struct Case {
    FrontEnd frontEnd;
    int signal;
};

std::string SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.frontEnd.name << " " << SignalName(c.signal);
}

class QuitSignalsProgramTest : public testing_support::WorldTest, public testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (testing_support::WendrixProgram().empty())
            GTEST_SKIP() << "run through ctest, which says where the program is";
    }
    void TearDown() override {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (input_ >= 0) close(input_);
        WorldTest::TearDown();
    }

    // Starts the program on the test's data folder with its standard input on a pipe that stays
    // open (a console nobody types at) and its output in a file.
    void Start(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {testing_support::WendrixProgram(), "--log-level", "error",
                                         "--data-dir", dataDir() + "/data"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const std::string output = OutputPath();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        ASSERT_EQ(posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        input_ = fds[1];
    }
    void Type(const std::string& text) {
        ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    std::string OutputPath() const { return dataDir() + "/output.txt"; }
    std::string Output() const { return engine::FileIo::ReadAll(OutputPath()).value_or(""); }
    // The game saves its record one second after its world starts: from then on it plays.
    bool WaitUntilPlaying() const {
        for (auto until = Clock::now() + kStartLimit; Clock::now() < until;) {
            if (std::filesystem::exists(Halvane::Game::GameDataHandler::s_path())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The child's wait status, or nothing when it is still running at the limit.
    std::optional<int> WaitForExit() {
        for (auto until = Clock::now() + kQuitLimit; Clock::now() < until;) {
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    pid_t child_ = -1;
    int input_ = -1;
};

TEST_P(QuitSignalsProgramTest, EndsTheProgramAsQuitDoes) {
    const Case& c = GetParam();
    engine::Application::persistentDataPath(dataDir() + "/data");
    std::vector<std::string> args = c.frontEnd.args;
    if (!c.frontEnd.script.empty()) {
        const std::string path = dataDir() + "/script.txt";
        std::ofstream(path) << c.frontEnd.script;
        args.insert(args.end(), {"--script", path});
    }
    Start(args);
    if (!c.frontEnd.typed.empty()) Type(c.frontEnd.typed);
    ASSERT_TRUE(WaitUntilPlaying()) << Output();
    ASSERT_EQ(kill(child_, c.signal), 0);
    std::optional<int> status = WaitForExit();
    ASSERT_TRUE(status) << "still running after the signal:\n" << Output();
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ":\n" << Output();
    EXPECT_EQ(WEXITSTATUS(*status), 128 + c.signal) << Output();

    std::string error;
    EXPECT_TRUE(engine::DataFolderLock::Acquire(dataDir() + "/data", error)) << error;
    // Only the focus loss of the quit stores the playing time, and only the quit's save writes it.
    engine::PlayerPrefs::Unload();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(Velorn::SocialMgr::APP_RUNTIME_RECORD_KEY)) << Output();
    EXPECT_TRUE(Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(
        Halvane::Game::GameDataHandler::s_path(), true))
        << "the record reads back";
}

const FrontEnd kFrontEnds[] = {
    {"Console", {}, "", ""},
    // Frames only while a command runs: the signal comes while it waits for the next line.
    {"FastConsole", {"--fast"}, "wait 5\n", ""},
    {"Script", {}, "", "wait 6000\n"},
    {"Frames", {"--fast", "--frames", "100000000"}, "", ""},
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const FrontEnd& f : kFrontEnds)
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            cases.push_back({f, signal});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFrontEnd, QuitSignalsProgramTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.frontEnd.name) + "_" +
                                    SignalName(info.param.signal);
                         });

}  // namespace
