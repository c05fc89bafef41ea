/*
 * Checks the text task by running it on the calling thread, then a full load of tasks whose
 * results come back as frames are stepped, until a shared counter reaches zero.
 */
#include "framework/core/dormant/threads/thread_task_tester.h"

#include "engine/core/game_object.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using testing_support::WorldTest;
using Velorn::ThreadTaskTester;

TEST(ThreadTaskTester, ATaskReplacesEveryAbcOfItsText) {
    auto task = std::make_shared<ThreadTaskTester::ProcessTask>(nullptr, "abcxabc-abcabc");
    EXPECT_TRUE(task->Execute());
    EXPECT_EQ(task->context(), "中文x中文-中文中文");
}

TEST_F(WorldTest, TheLoadTestHandsEveryResultBackToTheMainThread) {
    // Set before AddComponent, because the start line is already logged when that call returns.
    ThreadTaskTester::s_TaskCount = 20000;
    engine::GameObject::Create("Tester")->AddComponent<ThreadTaskTester>();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "### :"));
    ASSERT_TRUE(testing_support::StepUntil([] { return ThreadTaskTester::s_TaskCount == 0; }, 60));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Result:10000:"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Result:0:"));
    // The count is static, so it is set again for whatever runs next.
    ThreadTaskTester::s_TaskCount = 500000;
}
