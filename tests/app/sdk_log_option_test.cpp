/*
 * Runs the program through the shell with an SDK log path and checks its exit status: a path in
 * the test's data folder must give status 0 and an existing file, a path below a missing folder
 * status 2 and a printed reason.
 */
#include <sys/wait.h>

#include <filesystem>

#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::RunShell;
using testing_support::WendrixProgram;

namespace {

class SdkLogOptionTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
    }
    std::string Run(const std::string& logPath, int& status) {
        return RunShell(WendrixProgram() + " --fast --frames 3 --log-level error --data-dir '" + dataDir() +
                            "' --sdk-log '" + logPath + "' 2>&1",
                        &status);
    }
};

TEST_F(SdkLogOptionTest, TheRunWritesItsSdkLogToTheFileGiven) {
    std::string path = dataDir() + "/calls.jsonl";
    int status = 0;
    std::string out = Run(path, status);
    // WEXITSTATUS means something only once WIFEXITED holds, so a run ended by a signal fails here
    // instead of being judged by a stray number.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SdkLogOptionTest, AnSdkLogThatCannotBeWrittenStopsTheStartWithAReason) {
    int status = 0;
    std::string out = Run(dataDir() + "/no/such/folder/calls.jsonl", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << out;
    EXPECT_NE(out.find("wendrix: cannot write the SDK log"), std::string::npos) << out;
}

}  // namespace
