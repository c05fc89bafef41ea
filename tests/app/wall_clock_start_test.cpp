/*
 * Checks how command-line options choose the wall clock. The first test parses each argument list,
 * starts the clock from the result and steps the frame loop to see virtual time move with it; the
 * second stops at parsing and compares error texts. The clock is process-wide state, so the
 * fixture puts the system clock back after its test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/options.h"
#include "engine/core/date_time.h"
#include "engine/core/frame_loop.h"
#include "support/world_fixture.h"

using engine::DateTime;
using engine::WallClock;

namespace {

class WallClockStartTest : public testing_support::WorldTest {
  protected:
    void TearDown() override {
        WallClock::UseSystemClock();
        WorldTest::TearDown();
    }
};

}  // namespace

TEST_F(WallClockStartTest, AScriptRunsTheWallClockWithItsFramesFromTheStartTime) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::optional<DateTime> shownAtStart;  // nullopt: the system clock
    };
    // The real clock comes last, after virtual ones with no teardown between, so it also shows
    // that StartWallClock leaves virtual time again.
    const Case cases[] = {
        {"a script", {"--script", "s.txt"}, DateTime(2026, 1, 1, 9, 0, 0)},
        {"a script from a start time",
         {"--script", "s.txt", "--start-time", "2030-05-04T23:59:30"},
         DateTime(2030, 5, 4, 23, 59, 30)},
        {"the fast clock from a start time",
         {"--fast", "--start-time", "2027-02-28 08:15:00"},
         DateTime(2027, 2, 28, 8, 15, 0)},
        {"the real clock from a start time",
         {"--start-time", "2028-12-31T12:00:00"},
         DateTime(2028, 12, 31, 12, 0, 0)},
        {"the real clock", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<app::Options> options = app::ParseOptions(c.args, error);
        // Must stop the test here, since the next line dereferences the options.
        ASSERT_TRUE(options) << error;
        app::StartWallClock(*options);
        ASSERT_EQ(WallClock::IsVirtual(), c.shownAtStart.has_value());
        if (!c.shownAtStart) continue;
        // Exact equality holds because no frame has run since the start.
        EXPECT_EQ(WallClock::Now(), *c.shownAtStart);
        // A minute of frames later the day has turned where the start was 30 s before midnight.
        engine::Engine::StepSeconds(60.0f);
        EXPECT_NEAR((WallClock::Now() - *c.shownAtStart).TotalSeconds(), 60.0, 0.001);
        // Converting local time to UTC first keeps this independent of the machine's time zone.
        EXPECT_NEAR((WallClock::UtcNow() - WallClock::Now().ToUniversalTime()).TotalSeconds(), 0.0, 0.001);
    }
}

TEST(StartTimeOption, TakesALocalDateAndTimeAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    // A date alone passes; 30 February is well formed but no real day, so it is refused.
    const Case cases[] = {
        {{"--start-time", "2026-01-01T09:00:00"}, ""},
        {{"--start-time", "2026-01-01"}, ""},
        {{"--start-time", "tomorrow"},
         "--start-time takes a local date and time such as 2026-01-01T09:00:00, not 'tomorrow'"},
        {{"--start-time", "2026-02-30T09:00:00"},
         "--start-time takes a local date and time such as 2026-01-01T09:00:00, not '2026-02-30T09:00:00'"},
        {{"--start-time"}, "--start-time needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        std::optional<app::Options> options = app::ParseOptions(c.args, error);
        // An empty expected error doubles as the sign that parsing must succeed.
        EXPECT_EQ(options.has_value(), c.error.empty());
        EXPECT_EQ(error, c.error);
    }
}
