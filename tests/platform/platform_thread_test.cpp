// A platform service's thread: what it delivers, in which order, and how the program's end stops
// every one of them.
#include "platform/core/platform_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using platform::PlatformThread;

TEST(PlatformThreadTest, StopAllRunsWhatWasPostedAndWhatACallbackPostsToAnotherService) {
    PlatformThread first;
    PlatformThread second;
    std::atomic<int> ran{0};
    std::atomic<bool> secondOnItsThread{false};
    first.Post([&] {
        // Still running when StopAll begins, most likely.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++ran;
        second.Post([&] {
            secondOnItsThread = second.IsCurrent();
            ++ran;
        });
    });
    PlatformThread::StopAll();
    EXPECT_EQ(ran.load(), 2);
    EXPECT_TRUE(secondOnItsThread.load());
    // A stopped service starts again with its next post.
    first.Post([&] { ++ran; });
    first.WaitIdle();
    EXPECT_EQ(ran.load(), 3);
}

}  // namespace
