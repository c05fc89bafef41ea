#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/data_folder_lock.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::RunShell;
using testing_support::WendrixProgram;

namespace {

class DataFolderGuardsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
    }
    std::string Run(const std::string& prefix, int& status) {
        return RunShell(prefix + WendrixProgram() + " --fast --frames 5 --log-level error --data-dir '" +
                            dataDir() + "' 2>&1",
                        &status);
    }
};

}  // namespace

TEST_F(DataFolderGuardsTest, ASecondProgramOnTheSameDataFolderSaysSoAndExits) {
    std::string error;
    auto held = engine::DataFolderLock::Acquire(dataDir(), error);
    ASSERT_TRUE(held) << error;
    int status = 0;
    std::string out = Run("", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << out;
    EXPECT_NE(out.find("wendrix: another instance is already using the data folder " + dataDir()),
              std::string::npos)
        << out;
    EXPECT_FALSE(std::filesystem::exists(engine::PlayerPrefs::FilePath())) << "the refused program saved";
    held.reset();
    out = Run("", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
}

TEST_F(DataFolderGuardsTest, AFileSizeLimitMakesAFailedSaveWithAnErrorLineNotASignal) {
    // Preferences larger than the limit, so that the save at quit goes past it.
    const std::string before =
        "{\"ints\":{},\"floats\":{},\"strings\":{\"big\":\"" + std::string(200 * 1024, 'x') + "\"}}";
    std::ofstream(engine::PlayerPrefs::FilePath()) << before;
    int status = 0;
    std::string out = Run("bash -c 'ulimit -f 64; exec \"$0\" \"$@\"' ", status);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << out;
    EXPECT_NE(out.find("Saving the preferences failed"), std::string::npos) << out;
    EXPECT_NE(out.find("File too large"), std::string::npos) << out;
    EXPECT_EQ(engine::FileIo::ReadAll(engine::PlayerPrefs::FilePath()), before)
        << "the previous file must stay whole";
}
