/*
 * Checks what the timer component logs: the date after one frame, then a line from each of three
 * tick handlers, called directly instead of waiting for a timer.
 */
#include "framework/core/dormant/time/timer_test_component.h"

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using testing_support::WorldTest;

TEST_F(WorldTest, TheTimerTestLogsTheDateWhenItStartsAndItsTicks) {
    auto* test = engine::GameObject::Create("Timers")->AddComponent<Velorn::TimerTest>();
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "06/15/2026"));
    test->DateTimeTick(3);
    test->ScaleTickTick(4);
    // Unlike the other two, this handler's line is expected to show the date and not the argument.
    test->TickTick(5);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "DateTimeTick:3"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "ScaleTickTick:4"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "TickTick:06/15/2026"));
}
