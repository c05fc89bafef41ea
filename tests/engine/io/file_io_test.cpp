/*
 * Checks how FileIo reads, writes atomically, sets damaged files aside and clears leftover
 * temporaries, using real files in the fixture's data folder. A failed read gives a ReadFailure
 * kind and an error text, and the tests compare both. SetReadFault and SetWriteFault install a
 * callback that captures locals of the test, so the test takes it out again before it ends. Work
 * that might block or must run side by side goes into forked children, which answer through their
 * exit code.
 */
#include "engine/io/file_io.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/planted_files.h"
#include "support/world_fixture.h"

using engine::FileIo;
using testing_support::WorldTest;

namespace {

void Write(const std::string& path, const std::string& bytes) {
    // The unnamed stream is flushed and closed at the end of this statement, so the next read
    // finds all the bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    // Directory iteration has no set order, so the names are sorted to make lists comparable.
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

    // Something does exist at the path now, so the answer must change from Missing to Unreadable;
    // a caller that mixed them up could take existing data for a first start.
    std::filesystem::create_directory(file);
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), std::nullopt);
    EXPECT_EQ(failure, FileIo::ReadFailure::Unreadable);
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
    std::filesystem::remove(file);

    Write(file, "{}");
    // The fault makes a readable file fail, so the test need not rely on file permissions, which
    // do not bind root.
    FileIo::SetReadFault([&](const std::string& path) { return path == file; });
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), std::nullopt);
    EXPECT_EQ(failure, FileIo::ReadFailure::Unreadable);
    EXPECT_EQ(error, "Permission denied");
    FileIo::SetReadFault(nullptr);
    EXPECT_EQ(FileIo::ReadAll(file, &failure, &error), "{}");
    // The successful read has to reset the value, which still said Unreadable from the call
    // before.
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
    // The plain .bad name keeps copy 1 for good while the numbered ones move on: after seven
    // rounds .bad.2 holds copy 4, so copies 2 and 3 have been dropped.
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
            // Each child writes one letter throughout, so a file that mixed two saves would match
            // neither of the strings compared at the end.
            std::string bytes(256 * 1024, fill);
            int failures = 0;
            for (int i = 0; i < kWrites; ++i)
                failures += FileIo::WriteAtomic(file, bytes) ? 0 : 1;
            // The exit code is the only result that reaches the parent, and _exit keeps the child
            // from running the test program's own shutdown.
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
    // A temporary left behind by either writer would show up here as a second name.
    EXPECT_EQ(FilesIn(dataDir()), std::vector<std::string>{"prefs.json"});
}

namespace {

// Whether ReadAll(path, limit) answers within a few seconds, refusing the file: run in a child, so
// that a read that waits or never ends fails the test instead of hanging it.
bool RefusedPromptly(const std::string& path, const engine::ReadLimit& limit) {
    pid_t pid = fork();
    if (pid == 0) {
        FileIo::ReadFailure failure = FileIo::ReadFailure::None;
        bool read = FileIo::ReadAll(path, limit, &failure).has_value();
        _exit(!read && failure == FileIo::ReadFailure::Refused ? 0 : 1);
    }
    // 200 rounds of 10 ms give the child about two seconds; WNOHANG makes waitpid return at once
    // while it is still running.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        // A child that was ended by a signal has not exited normally, so it counts as a failure
        // too.
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    // Collects the killed child, so that no zombie process stays behind.
    waitpid(pid, nullptr, 0);
    return false;
}

}  // namespace

// A FIFO would wait for a writer, a device (or a link to /dev/zero) never ends, and a sparse record
// of 2 GiB would take 2 GiB of memory: each is refused before a byte is read.
TEST_F(WorldTest, ReadRefusesWhatIsNoRegularFileOrLargerThanItsKindWithoutWaiting) {
    namespace fs = std::filesystem;
    const std::string fifo = dataDir() + "/fifo", big = dataDir() + "/big";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dataDir() + "/zero");
    fs::create_symlink(fifo, dataDir() + "/to-fifo");
    // The 64-bit operand matters: 2 shifted by 30 is 2147483648, one more than a 32-bit int can
    // hold.
    testing_support::PlantSparseFile(big, uint64_t{2} << 30);
    struct Case {
        std::string path;
        std::string why;
    } cases[] = {
        {fifo, "not a regular file but a FIFO"},
        {dataDir() + "/to-fifo", "not a regular file but a link to a FIFO"},
        {dataDir() + "/zero", "not a regular file but a link to a character device"},
        {"/dev/null", "not a regular file but a character device"},
        {big, "2147483648 bytes, more than the 33554432 bytes a saved record may have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // An ASSERT, because the read below runs in this process and could hang it if the file
        // were not refused.
        ASSERT_TRUE(RefusedPromptly(c.path, engine::FileLimits::kSavedRecord));
        FileIo::ReadFailure failure = FileIo::ReadFailure::None;
        std::string error;
        EXPECT_EQ(FileIo::ReadAll(c.path, engine::FileLimits::kSavedRecord, &failure, &error), std::nullopt);
        EXPECT_EQ(failure, FileIo::ReadFailure::Refused);
        EXPECT_EQ(error, c.why);
    }
}

TEST_F(WorldTest, AFileOfExactlyItsLimitIsReadAndOneByteMoreIsRefused) {
    const engine::ReadLimit limit{16, "a test file"};
    const std::string file = dataDir() + "/limited";
    Write(file, std::string(16, 'x'));
    EXPECT_EQ(FileIo::ReadAll(file, limit), std::string(16, 'x'));
    Write(file, std::string(17, 'x'));
    FileIo::ReadFailure failure = FileIo::ReadFailure::None;
    std::string error;
    EXPECT_EQ(FileIo::ReadAll(file, limit, &failure, &error), std::nullopt);
    EXPECT_EQ(failure, FileIo::ReadFailure::Refused);
    EXPECT_EQ(error, "17 bytes, more than the 16 bytes a test file may have");
    // A link to a regular file reads as that file.
    std::filesystem::create_symlink(file, dataDir() + "/link");
    // The target held 17 bytes when the link was made and has 6 now; what counts is the size of
    // the file behind the link when it is read.
    Write(file, "linked");
    EXPECT_EQ(FileIo::ReadAll(dataDir() + "/link", limit), "linked");
}

// Temporaries that interrupted writes left go when their target is next loaded; one that a write
// of this process is making at that moment stays, and so do files that only look alike.
TEST_F(WorldTest, StaleTemporariesGoButNotThatOfAWriteInProgress) {
    const std::string file = dataDir() + "/prefs.json";
    const std::string self = std::to_string(getpid());
    // A leftover is named after its target, followed by .tmp., a process id and a number. One with
    // this process's id goes as well, since no write is under way yet.
    const std::vector<std::string> stale = {"prefs.json.tmp.1.0", "prefs.json.tmp.99999.12",
                                            "prefs.json.tmp." + self + ".7"};
    // Each of the lookalikes breaks the pattern in one way: a process id that is no number, a
    // single number, a further suffix, or another target.
    const std::vector<std::string> kept = {
        "prefs.json",        "prefs.json.bad",          "prefs.json.tmp.x.1",
        "prefs.json.tmp.12", "prefs.json.tmp.1.2.more", "other.tmp.1.2"};
    for (const auto& name : stale)
        Write(dataDir() + "/" + name, "half");
    for (const auto& name : kept)
        Write(dataDir() + "/" + name, "keep");
    FileIo::RemoveStaleTemporaries(file);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(dataDir()), expected);

    // A write of the target in progress: the other process's temporary goes, its own stays.
    Write(dataDir() + "/prefs.json.tmp.1.0", "half");
    std::vector<std::string> during;
    // The fault callback serves as a probe here: it runs inside WriteAtomic while the temporary
    // exists, lists the folder, and returns false to let the write go on.
    FileIo::SetWriteFault([&](const std::string&) {
        FileIo::RemoveStaleTemporaries(file);
        during = FilesIn(dataDir());
        return false;
    });
    ASSERT_TRUE(FileIo::WriteAtomic(file, "{}"));
    FileIo::SetWriteFault(nullptr);
    // Matched by prefix, because the test does not know which number the write put after the
    // process id.
    EXPECT_EQ(
        std::count_if(during.begin(), during.end(),
                      [&](const std::string& n) { return n.starts_with("prefs.json.tmp." + self + "."); }),
        1);
    EXPECT_EQ(std::count(during.begin(), during.end(), "prefs.json.tmp.1.0"), 0);
    EXPECT_EQ(FileIo::ReadAll(file), "{}");
}
