/*
 * Follows log lines through the debug logger to its two outputs, a file and an on-screen list.
 * With file output on, lines wait in a queue until a frame step writes them, so tests step before
 * they read the file. Error lines enter the screen list at once, without a step. OnGUI() returns a
 * description of what one pass shows, which the window test compares after each simulated press or
 * drag.
 */
#include "framework/application/dormant/debug_logger.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/log/log.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::DebugLogger;
using Velorn::Log;

namespace {

class DebugLoggerTest : public testing_support::WorldTest {
  protected:
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would switch file
        // output on for later tests.
        unsetenv("WENDRIX_DEBUG_LOG_FILE");
        WorldTest::TearDown();
    }
    std::string OutLog() const { return dataDir() + "/outLog.txt"; }
    std::string ReadOutLog() const { return engine::FileIo::ReadAll(OutLog()).value_or("(none)"); }
};

}  // namespace

TEST_F(DebugLoggerTest, CopyingLinesToAFileIsOffUnlessAskedFor) {
    DebugLogger* logger = DebugLogger::S();
    EXPECT_FALSE(logger->m_Dump2File);
    Log::i("a line");
    Step();
    EXPECT_TRUE(DebugLogger::waitingLines().empty());
    EXPECT_FALSE(engine::FileIo::Exists(OutLog()));
}

TEST_F(DebugLoggerTest, WhenAskedForEveryLineGoesToAFreshFileInOrder) {
    // Content of an earlier run, put there to show that the logger starts the file anew instead of
    // appending.
    ASSERT_TRUE(engine::FileIo::WriteAtomic(OutLog(), "left from the last run\n"));
    // Set before S(), so that the logger finds it when it is created.
    setenv("WENDRIX_DEBUG_LOG_FILE", "1", 1);
    DebugLogger* logger = DebugLogger::S();
    ASSERT_TRUE(logger->m_Dump2File);
    EXPECT_EQ(logger->outPath(), OutLog());
    Log::i("first");
    Log::w("second");
    Step();
    Log::e("third");
    Step();
    EXPECT_EQ(ReadOutLog(), "first\nsecond\nthird\n") << "the old file went, the lines came in order";
    EXPECT_TRUE(DebugLogger::waitingLines().empty());
}

TEST_F(DebugLoggerTest, LinesThatCannotBeWrittenWaitWithinABound) {
    DebugLogger* logger = DebugLogger::S();
    std::string folder = dataDir() + "/no/such/folder";
    // Points file output at a folder that does not exist, so writes fail until MakeFolders() below
    // creates it.
    logger->InitDebuggerLog(folder, true, true);
    // The bound is 1000, so the last index is 1000 + 50 - 1 = 1049, the number spelled out in the
    // checks below. A new bound needs a new text there.
    for (size_t i = 0; i < DebugLogger::kMaxWaitingLines + 50; ++i)
        Log::i("line {0}", i);
    Step();
    // A second failing step: one warning per attempt would now be counted as two.
    Step();
    const std::vector<std::string>& waiting = DebugLogger::waitingLines();
    EXPECT_EQ(waiting.size(), DebugLogger::kMaxWaitingLines);
    EXPECT_EQ(log().Count("cannot write"), 1u) << "one warning for the streak of failures";
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), "line 1049"), waiting.end())
        << "the newest lines stay";
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), "line 0"), waiting.end()) << "the oldest went first";
    ASSERT_TRUE(engine::FileIo::MakeFolders(folder));
    // With the folder in place, the next step writes the backlog and empties the queue; no new
    // InitDebuggerLog() call is needed.
    Step();
    EXPECT_TRUE(DebugLogger::waitingLines().empty());
    std::string text = engine::FileIo::ReadAll(folder + "/outLog.txt").value_or("");
    EXPECT_NE(text.find("\nline 1049\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(DebugLogger::kMaxWaitingLines));
}

TEST_F(DebugLoggerTest, ErrorLinesGoOnScreenOnceEachAndAtMost21) {
    DebugLogger::S();
    Log::e("same");
    Log::e("same");
    Log::w("a warning stays off the screen");
    ASSERT_EQ(DebugLogger::lines().size(), 1u);
    // The screen form puts a colon after the message.
    EXPECT_EQ(DebugLogger::lines()[0], "same:");
    for (int i = 1; i <= 21; ++i)
        Log::e("error {0}", i);
    ASSERT_EQ(DebugLogger::lines().size(), DebugLogger::kMaxScreenLines);
    EXPECT_EQ(DebugLogger::lines().front(), "error 1:") << "the 22nd distinct line pushed out the oldest";
    EXPECT_EQ(DebugLogger::lines().back(), "error 21:");
}

TEST_F(DebugLoggerTest, LinesOfOtherThreadsAreNotTaken) {
    DebugLogger::S();
    // join() returns after the worker has logged, so an empty list means that the line was
    // refused, not that it is late.
    std::thread([] { Log::e("from a worker"); }).join();
    EXPECT_TRUE(DebugLogger::lines().empty());
}

TEST_F(DebugLoggerTest, TheWindowShowsTheLinesCollapsedWhenAsked) {
    engine::Screen::SetResolution(800, 600);
    DebugLogger* logger = DebugLogger::S();
    // SaveLog() keeps repeats, unlike the error path tested above. It joins the parts with a
    // comma, so x and 2 become "x, 2".
    DebugLogger::SaveLog({std::string("x"), 2});
    DebugLogger::SaveLog({std::string("x"), 2});
    DebugLogger::SaveLog({std::string("y")});
    EXPECT_FALSE(logger->OnGUI().switchButton);
    EXPECT_FALSE(logger->OnGUI().window);
    logger->openSwitch = true;
    EXPECT_EQ(logger->OnGUI().switchButton, engine::Rect(50, 50, 120, 40));
    logger->OnSwitchPressed();
    DebugLogger::GuiPass pass = logger->OnGUI();
    ASSERT_TRUE(pass.window);
    // A margin of 20 on each side: 800 - 40 = 760 and 600 - 40 = 560.
    EXPECT_EQ(*pass.window, engine::Rect(20, 20, 760, 560));
    EXPECT_EQ(pass.lines, (std::vector<std::string>{"x, 2", "x, 2", "y"}));
    logger->collapse = true;
    EXPECT_EQ(logger->OnGUI().lines, (std::vector<std::string>{"x, 2", "y"}));
    // Dragging moves the corner from (20, 20) to (25, 15) and leaves the size alone.
    logger->OnWindowDragged({5, -5});
    EXPECT_EQ(*logger->OnGUI().window, engine::Rect(25, 15, 760, 560));
    logger->OnClearPressed();
    EXPECT_TRUE(logger->OnGUI().lines.empty());
}

// The noinline on the definition keeps this function as a frame of its own, which the stack test
// looks for by name.
void DumpingCaller();

// External linkage: only exported names can be seen on the stack.
__attribute__((noinline)) void DumpingCaller() {
    DebugLogger::DumpStack();
}

TEST_F(DebugLoggerTest, DumpStackWritesTheCallersFramesAsThreeWarnings) {
    DumpingCaller();
    std::vector<std::string> warnings = log().Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "********** BEGIN STACK **********");
    EXPECT_EQ(warnings[2], "**********  END STACK **********");
    // Each frame names the program it lies in: whichever test program holds this test.
    const std::string first = std::string(program_invocation_short_name) + ": DumpingCaller() :[0]\n";
    // With position 0, rfind() can match only at the start, so the caller must be the first frame
    // listed and DumpStack() itself must not appear before it.
    EXPECT_EQ(warnings[1].rfind(first, 0), 0u) << warnings[1];
}
