#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/data_folder_lock.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "game/shell/record/game_data_handler.h"
#include "support/planted_files.h"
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
    std::string Run(const std::string& prefix, int& status,
                    const std::string& options = "--frames 5 --log-level error") {
        return RunShell(
            prefix + WendrixProgram() + " --fast " + options + " --data-dir '" + dataDir() + "' 2>&1",
            &status);
    }
    // Ten seconds of play from the start, long enough for the first timed save of the record;
    // a program that hangs is stopped after a minute.
    std::string Play(int& status) { return Run("timeout 60 ", status, "--frames 600 --log-level info"); }
    static bool PastTheLogo(const std::string& out) {
        return out.find("--------------World init--------------") != std::string::npos;
    }
    // The names in a folder of the data folder that an interrupted save left.
    std::vector<std::string> Temporaries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().find(".tmp.") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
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

// Files where the saved-data and download folders belong are moved aside as damaged files are; the
// game starts and saves as on a clean folder.
TEST_F(DataFolderGuardsTest, FilesInPlaceOfTheDataFoldersAreMovedAsideAndTheGameStarts) {
    for (const char* name : {"cache", "Res"})
        std::ofstream(dataDir() + "/" + name) << "in the way";
    int status = 0;
    std::string out = Play(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_TRUE(PastTheLogo(out)) << out;
    for (const std::string name : {"cache", "Res"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/" + name));
        EXPECT_EQ(engine::FileIo::ReadAll(dataDir() + "/" + name + ".bad"), "in the way");
    }
    EXPECT_TRUE(engine::FileIo::Exists(Halvane::Game::GameDataHandler::s_path())) << "the record was saved";
}

// A FIFO where the preferences belong and a link to /dev/zero where the record belongs are refused
// unread: the program neither waits on them nor reads without end, and saves real files instead.
TEST_F(DataFolderGuardsTest, AFifoAndALinkToADeviceInTheDataFolderNeverStopTheGame) {
    const std::string record = Halvane::Game::GameDataHandler::s_path();
    std::filesystem::create_directories(std::filesystem::path(record).parent_path());
    std::filesystem::create_symlink("/dev/zero", record);
    testing_support::PlantedFifo fifo(engine::PlayerPrefs::FilePath());
    int status = 0;
    std::string out = Play(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_TRUE(PastTheLogo(out)) << out;
    EXPECT_NE(out.find("The preferences file " + engine::PlayerPrefs::FilePath() +
                       " is refused (not a regular file but a FIFO)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("The save file " + record +
                       " is refused (not a regular file but a link to a character device)"),
              std::string::npos)
        << out;
    EXPECT_TRUE(std::filesystem::is_symlink(record + ".bad"));
    EXPECT_TRUE(engine::FileIo::Exists(record));
    EXPECT_TRUE(engine::FileIo::Exists(engine::PlayerPrefs::FilePath()));
}

// What saves cut short by a kill left behind goes when the next run loads the files they were for.
TEST_F(DataFolderGuardsTest, TemporariesThatKilledSavesLeftAreGoneAfterTheNextStart) {
    int status = 0;
    std::string out = Play(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const std::string record = Halvane::Game::GameDataHandler::s_path();
    const std::string cache = std::filesystem::path(record).parent_path().string();
    ASSERT_TRUE(engine::FileIo::Exists(record));
    for (const std::string& file : {record, engine::PlayerPrefs::FilePath(), dataDir() + "/device-id"}) {
        std::ofstream(file + ".tmp.99999.0") << "half a save";
        std::ofstream(file + ".tmp.4194305.12") << "";
    }
    out = Play(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_TRUE(PastTheLogo(out)) << out;
    EXPECT_EQ(Temporaries(cache), std::vector<std::string>{});
    EXPECT_EQ(Temporaries(dataDir()), std::vector<std::string>{});
}
