/*
 * Checks a stopwatch whose measurements are opened by Begin and closed by End like a stack, with
 * time moved by stepping frames. Dump writes the measurements above a bound as one warning.
 */
#include "framework/core/dormant/time/time_debugger.h"

#include "support/world_fixture.h"

using testing_support::WorldTest;
using Velorn::TimeDebugger;

TEST_F(WorldTest, MeasurementsNestAndCloseInnermostFirst) {
    TimeDebugger watch("W");
    // Nothing is open yet; this must neither fail nor warn, as the dump is later expected to be
    // the sole warning.
    watch.End();
    // Steps of binary fractions of a second, so that the clocks add up exactly.
    auto outer = watch.Begin("outer");
    Step(1.0f / 64);
    auto inner = watch.Begin("inner");
    Step(1.0f / 32);
    watch.End();
    Step(1.0f / 64);
    watch.End();
    // At 10,000,000 ticks a second, 1/32 s is 312500 ticks, or 31.25 ms, reported as 31; outer
    // spans 1/64 + 1/32 + 1/64 = 1/16 s, or 62.5 ms, reported as 62.
    EXPECT_EQ(inner->passTicks(), 312500);
    EXPECT_EQ(inner->passTime(), 31);
    EXPECT_EQ(outer->passTicks(), 625000);
    EXPECT_EQ(outer->passTime(), 62);
    watch.Dump(0);
    std::vector<std::string> warnings = log().Messages(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "Begin Dump Time Debugger :W\n\n"
              "#      inner: [PassTime:31, PassTicks:312500]\n"
              "#      outer: [PassTime:62, PassTicks:625000]\n"
              "\nEnd Dump Time Debugger :W");
}

TEST_F(WorldTest, DumpListsOnlyMeasurementsLongerThanItsBound) {
    TimeDebugger watch("W");
    watch.Begin("instant");
    watch.End();
    watch.Begin("slow");
    Step(0.05f);
    watch.End();
    watch.Dump(0);
    std::string dump = log().Messages(engine::LogType::Warning).at(0);
    EXPECT_EQ(dump.find("instant"), std::string::npos);
    EXPECT_NE(dump.find("slow"), std::string::npos);
    log().Clear();
    // The bound is exclusive, so a step of 0.05 s is left out at 50.
    watch.Dump(50);
    EXPECT_EQ(log().Messages(engine::LogType::Warning).at(0).find("slow"), std::string::npos)
        << "not above 50";
    watch.Reset();
    log().Clear();
    // Static, hence shared with other tests and switched back on below.
    TimeDebugger::SHOW_LOG = false;
    watch.Dump(0);
    TimeDebugger::SHOW_LOG = true;
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());
    EXPECT_EQ(TimeDebugger::S(), TimeDebugger::S());
}
