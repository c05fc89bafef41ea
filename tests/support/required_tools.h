// Tests that need an outside program (mono, openssl, nginx, zbarimg, ...) say so with
// WENDRIX_REQUIRE_TOOLS("mcs", "mono") at the start of the test or its fixture's SetUp. A missing
// tool skips the test, and the test program then ends with WENDRIX_TEST_SKIP_CODE, which CTest shows
// as skipped (a failure elsewhere in the program still fails it). With WENDRIX_REQUIRE_ALL_TOOLS=1
// in the environment (scripts/test sets it: its set-up installs every tool) a missing tool fails
// the test instead.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace testing_support {

// The tools among `tools` that are not on the PATH, comma-separated; empty when all are there.
std::string MissingTools(std::initializer_list<const char*> tools);
bool AllToolsRequired();
// Marks the run as one where a test was skipped for a missing tool.
void NoteSkippedForTools();
bool SkippedForTools();

}  // namespace testing_support

#define WENDRIX_REQUIRE_TOOLS(...)                                                                \
    do {                                                                                          \
        const std::string wendrix_missing_tools = ::testing_support::MissingTools({__VA_ARGS__}); \
        if (wendrix_missing_tools.empty()) break;                                                 \
        if (::testing_support::AllToolsRequired())                                                \
            GTEST_FAIL() << "not installed: " << wendrix_missing_tools                            \
                         << " (every tool is required while WENDRIX_REQUIRE_ALL_TOOLS=1)";        \
        ::testing_support::NoteSkippedForTools();                                                 \
        GTEST_SKIP() << "not installed: " << wendrix_missing_tools;                               \
    } while (false)
