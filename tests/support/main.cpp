#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/frame_loop.h"
#include "support/required_tools.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // Whatever a test left in the world is torn down here, while everything it points into lives.
    engine::Engine::ResetWorld();
    if (result == 0 && testing_support::SkippedForTools()) {
        std::printf(
            "Some tests were skipped because tools they need are not installed (see SKIPPED above).\n");
        return WENDRIX_TEST_SKIP_CODE;
    }
    return result;
}
