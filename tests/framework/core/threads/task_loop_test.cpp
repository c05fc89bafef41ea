/*
 * Checks the loop that runs posted actions and tasks one pass at a time, and the way a result
 * travels back to the thread that asked for it. OnceLoop runs what was posted before the pass,
 * keeps tasks whose Execute returns false, and reports whether it found work. The helper tasks
 * write to a trace or count their calls, so the tests can compare the exact order. No real threads
 * are started: a recording handler takes the place of the asking one.
 */
#include "framework/core/threads/task_loop.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/threads/i_thread_handler.h"
#include "support/world_fixture.h"

using engine::LogType;
using testing_support::WorldTest;
using Velorn::TaskLoop;

namespace {

// A task that records its executions and answers done after `passes` of them.
class CountingTask : public Velorn::AbstractTask {
  public:
    // The trace is held by reference, so the vector must outlive every execution of the task.
    CountingTask(std::vector<std::string>& trace, std::string name, int passes)
        : m_Trace(trace), m_Name(std::move(name)), m_Passes(passes) {}
    bool Execute() override {
        m_Trace.push_back(m_Name);
        // With passes at 3, the calls answer false, false, true; a value of 1 is done at once.
        return --m_Passes <= 0;
    }
    void ProcessResult() override { m_Trace.push_back(m_Name + ":result"); }

  private:
    std::vector<std::string>& m_Trace;
    std::string m_Name;
    int m_Passes;
};

class ThrowingTask : public Velorn::AbstractTask {
  public:
    int calls = 0;
    bool Execute() override {
        // Counted before the throw, so a failed run still shows up.
        ++calls;
        throw std::runtime_error("task broke");
    }
};

// Records what is posted to it, as a thread that asked for work would.
class RecordingHandler : public Velorn::IThreadHandler {
  public:
    std::vector<std::shared_ptr<Velorn::IThreadTask>> tasks;
    // Keeps the task without running it, which lets a test look at the moment between sending a
    // result and receiving it.
    void PostTask(std::shared_ptr<Velorn::IThreadTask> task) override { tasks.push_back(std::move(task)); }
    void PostAction(std::function<void()>) override {}
};

class SquareTask : public Velorn::CalculateResultTask {
  public:
    using CalculateResultTask::CalculateResultTask;
    int input = 7;
    int output = 0;
    bool resultSeen = false;
    bool Execute() override {
        // Stored before the result is sent, because the receiver may read it as soon as the task
        // arrives.
        output = input * input;
        SendResult();
        return true;
    }
    void ProcessResult() override { resultSeen = true; }
};

}  // namespace

TEST(TaskLoop, ANewLoopFindsNoWork) {
    TaskLoop loop;
    EXPECT_FALSE(loop.OnceLoop());
}

TEST(TaskLoop, ActionsPostedTogetherRunNewestFirstAndOnlyOnce) {
    TaskLoop loop;
    std::vector<std::string> trace;
    for (const char* name : {"A", "B", "C"})
        loop.PostAction([&trace, name] { trace.push_back(name); });
    EXPECT_TRUE(loop.OnceLoop());
    EXPECT_EQ(trace, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_FALSE(loop.OnceLoop());
    EXPECT_EQ(trace.size(), 3u);
}

TEST(TaskLoop, AnActionPostedByAnActionWaitsForTheNextPass) {
    TaskLoop loop;
    std::vector<std::string> trace;
    loop.PostAction([&] {
        trace.push_back("outer");
        // Posted while the pass is running, so it goes to the next one; an action that reposts
        // itself therefore cannot trap a pass.
        loop.PostAction([&] { trace.push_back("inner"); });
    });
    loop.OnceLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer"}));
    loop.OnceLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
}

TEST(TaskLoop, UnfinishedTasksStayAndNewerTasksRunBeforeOlderOnes) {
    TaskLoop loop;
    std::vector<std::string> trace;
    loop.PostTask(std::make_shared<CountingTask>(trace, "old", 3));
    loop.OnceLoop();
    loop.PostTask(std::make_shared<CountingTask>(trace, "new", 1));
    // The newer task runs first and finishes, then the old one has its second turn. Its third turn
    // comes in the next pass, which still reports work although the task finishes in it.
    loop.OnceLoop();
    EXPECT_TRUE(loop.OnceLoop()) << "a task still unfinished is work";
    EXPECT_FALSE(loop.OnceLoop()) << "done after its third pass";
    EXPECT_EQ(trace, (std::vector<std::string>{"old", "new", "old", "old"}));
}

TEST(TaskLoop, ATaskThatNeverFinishesMakesEveryPassFindWork) {
    TaskLoop loop;
    std::vector<std::string> trace;
    // 1 << 30 passes is far beyond the 50 made here, so the task stays unfinished throughout.
    loop.PostTask(std::make_shared<CountingTask>(trace, "forever", 1 << 30));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(loop.OnceLoop());
    EXPECT_EQ(trace.size(), 50u);
}

TEST_F(WorldTest, AThrowingItemIsDroppedWithAnErrorLineAndTheRestOfThePassRuns) {
    TaskLoop loop;
    std::vector<std::string> trace;
    auto broken = std::make_shared<ThrowingTask>();
    loop.PostTask(std::make_shared<CountingTask>(trace, "below", 1));
    loop.PostTask(broken);
    loop.PostAction([&] { trace.push_back("action below"); });
    // Posted last, so it runs before the other action, and both actions run before the tasks. The
    // throwing task likewise runs before the one named below, so both failures have something
    // after them to hold up.
    loop.PostAction([] { throw std::runtime_error("action broke"); });
    EXPECT_TRUE(loop.OnceLoop());
    EXPECT_EQ(trace, (std::vector<std::string>{"action below", "below"}));
    EXPECT_TRUE(log().Contains(LogType::Error, "action broke"));
    EXPECT_TRUE(log().Contains(LogType::Error, "task broke"));
    EXPECT_FALSE(loop.OnceLoop()) << "the failing items are not run again";
    EXPECT_EQ(broken->calls, 1);
}

TEST_F(WorldTest, MissingItemsAreRefusedWithAnErrorLine) {
    TaskLoop loop;
    loop.PostAction(nullptr);
    loop.PostTask(nullptr);
    // The null items were not queued, so the pass finds no work; the two error lines are their
    // only trace.
    EXPECT_FALSE(loop.OnceLoop());
    EXPECT_EQ(log().Messages(LogType::Error).size(), 2u);
}

TEST(ThreadTask, AResultTaskWrappingNothingIsDoneAndDoesNothing) {
    Velorn::ResultTask empty(nullptr);
    // Answering true matters to a loop, which would otherwise keep the empty task and run it on
    // every pass.
    EXPECT_TRUE(empty.Execute());
}

TEST(ThreadTask, SendResultWithoutASourceThreadDoesNothing) {
    auto task = std::make_shared<SquareTask>(nullptr);
    // Without a source the work itself is still done, 7 * 7 = 49, but ProcessResult is not called.
    EXPECT_TRUE(task->Execute());
    EXPECT_EQ(task->output, 49);
    EXPECT_FALSE(task->resultSeen);
}

TEST(ThreadTask, TheResultReturnsToTheAskingThreadAsAResultTask) {
    RecordingHandler asker;
    TaskLoop worker;
    auto task = std::make_shared<SquareTask>(&asker);
    worker.PostTask(task);
    worker.OnceLoop();
    ASSERT_EQ(asker.tasks.size(), 1u);
    EXPECT_FALSE(task->resultSeen) << "the worker does not take the result itself";
    // The posted task is a wrapper: executing it calls ProcessResult on the original task, so that
    // code runs wherever the asker runs its tasks.
    EXPECT_TRUE(asker.tasks[0]->Execute());
    EXPECT_TRUE(task->resultSeen);
}
