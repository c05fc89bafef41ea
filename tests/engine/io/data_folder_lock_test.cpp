/*
 * Checks that a data folder has one lock holder at a time, within a process and between processes,
 * and that a refusal names the holder's process id. The lock lasts as long as the object that
 * Acquire returns.
 */
#include "engine/io/data_folder_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/world_fixture.h"

using engine::DataFolderLock;
using testing_support::WorldTest;

TEST_F(WorldTest, ASecondLockOnAFolderIsRefusedUntilTheFirstIsReleased) {
    std::string error;
    auto first = DataFolderLock::Acquire(dataDir(), error);
    ASSERT_TRUE(first) << error;
    auto second = DataFolderLock::Acquire(dataDir(), error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("another instance is already using the data folder " + dataDir()), std::string::npos)
        << error;
    EXPECT_NE(error.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << error;
    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(dataDir(), error)) << error;
}

TEST_F(WorldTest, ALockHeldByAnotherProcessIsRefusedAndFreedWhenItEnds) {
    // The child reports over this pipe once it has tried for the lock; without the wait the parent
    // might get there first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto lock = DataFolderLock::Acquire(dataDir(), error);
        char ok = lock ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        pause();  // holds the lock until killed
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');
    std::string error;
    EXPECT_FALSE(DataFolderLock::Acquire(dataDir(), error));
    EXPECT_NE(error.find("(process " + std::to_string(child) + ")"), std::string::npos) << error;
    // SIGKILL leaves the child no chance to release anything, so the lock has to go with the
    // process. waitpid makes sure the child has ended before the next try.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(DataFolderLock::Acquire(dataDir(), error)) << error;
}
