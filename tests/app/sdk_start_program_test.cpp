// The real program's start-up, as its SDK call log shows it.
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::RunShell;
using testing_support::WendrixProgram;

namespace {

class SdkStartProgramTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
    }
};

// "backEnd call event" of every line of the log.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Parsing throws on a line that is not JSON, and get throws on a field that is absent or
        // no string, so a malformed log fails the test instead of being skipped.
        nlohmann::json call = nlohmann::json::parse(line);
        out.push_back(call["backEnd"].get<std::string>() + " " + call["call"].get<std::string>() + " " +
                      call["event"].get<std::string>());
    }
    return out;
}

// Finds the first line holding the text anywhere in it. With no match it answers lines.size(), one
// past the last index, so callers must rule that value out before they compare positions.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

TEST_F(SdkStartProgramTest, TheStartUpEventsReachTheSdkLogInOrder) {
    std::string path = dataDir() + "/calls.jsonl";
    int status = -1;
    std::string out = RunShell(WendrixProgram() + " --fast --frames 600 --log-level info --data-dir '" +
                                   dataDir() + "' --sdk-log '" + path + "' 2>&1",
                               &status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    std::vector<std::string> lines = Lines(path);
    size_t referrer = IndexOf(lines, "initInstallReferer");
    size_t login = IndexOf(lines, "firebase LogEvent login");
    // The leading space ties the match to the start of a field in the joined line: "x new_device"
    // matches whichever back end sent it, "x is_new_device" does not.
    size_t newDevice = IndexOf(lines, " new_device");
    // These checks must come before the order is compared: a missing login would give
    // lines.size(), which is greater than the referrer's index and would pass as "later".
    ASSERT_LT(referrer, lines.size()) << out;
    ASSERT_LT(login, lines.size()) << out;
    ASSERT_LT(newDevice, lines.size()) << "the back ends registered after the permission answer get it";
    // The referrer query and the remote configuration start before the back ends exist.
    EXPECT_LT(referrer, login);
    EXPECT_LT(referrer, newDevice);
    EXPECT_NE(out.find("Init[SDKMgr] After Permission : NetEnvirMgrsInited"), std::string::npos) << out;
    EXPECT_NE(out.find("remoteconfig Success"), std::string::npos) << out;
}

}  // namespace
