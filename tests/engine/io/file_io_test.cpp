#include "engine/io/file_io.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/world_fixture.h"

using engine::FileIo;
using testing_support::WorldTest;

namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(WorldTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
    std::string file = dataDir() + "/prefs.json";
    FileIo::ReadFailure failure = FileIo::ReadFailure::None;
    std::string error;
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), std::nullopt);
    EXPECT_EQ(failure, FileIo::ReadFailure::Missing);

    std::filesystem::create_directory(file);
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), std::nullopt);
    EXPECT_EQ(failure, FileIo::ReadFailure::Unreadable);
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    std::filesystem::remove(file);

    Write(file, "{}");
    FileIo::SetReadFault([&](const std::string& path) { return path == file; });
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), std::nullopt);
    EXPECT_EQ(failure, FileIo::ReadFailure::Unreadable);
    EXPECT_EQ(error, "Permission denied");
    FileIo::SetReadFault(nullptr);
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), "{}");
    EXPECT_EQ(failure, FileIo::ReadFailure::None);
}

TEST_F(WorldTest, DamagedFilesMovedAsideKeepTheFirstBackupAndTheLatestOthers) {
    std::string file = dataDir() + "/record";
    for (int damage = 1; damage <= 7; ++damage) {
        Write(file, "copy " + std::to_string(damage));
        std::string aside = FileIo::MoveAside(file);
        EXPECT_FALSE(aside.empty());
        EXPECT_EQ(FileIo::ReadAll(aside), "copy " + std::to_string(damage));
    }
    EXPECT_FALSE(FileIo::Exists(file));
    EXPECT_EQ(FileIo::ReadAll(file + ".bad"), "copy 1");
    for (int n = 2; n <= FileIo::kKeptBackups; ++n)
        EXPECT_EQ(FileIo::ReadAll(file + ".bad." + std::to_string(n)), "copy " + std::to_string(n + 2)) << n;
    EXPECT_EQ(FilesIn(dataDir()).size(), static_cast<size_t>(FileIo::kKeptBackups));
}

// Two processes saving one file at the same time: each save must land whole, and none may fail
// because the other took its temporary file.
TEST_F(WorldTest, ConcurrentWritersOfOneFileNeverTearItOrFail) {
    std::string file = dataDir() + "/prefs.json";
    const int kWrites = 60;
    std::vector<pid_t> children;
    for (char fill : {'a', 'b'}) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::string bytes(256 * 1024, fill);
            int failures = 0;
            for (int i = 0; i < kWrites; ++i)
                failures += FileIo::WriteAtomic(file, bytes) ? 0 : 1;
            _exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed in process " << pid;
    }
    std::string content = FileIo::ReadAll(file).value_or("");
    EXPECT_TRUE(content == std::string(256 * 1024, 'a') || content == std::string(256 * 1024, 'b'))
        << "torn file of " << content.size() << " bytes";
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{"prefs.json"});
}
