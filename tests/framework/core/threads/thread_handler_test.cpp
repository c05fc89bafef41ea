/*
 * Exercises the work thread and the main-thread queue by posting actions and tasks and watching
 * what comes back. Reports from the work thread reach the test through promises, and the test
 * waits on them with a time limit. Tests that need a definite order hold a pass open or wait until
 * it has begun, because posting order alone does not decide the order inside one pass. The
 * main-thread queue moves only when the test steps a frame, so its work and the checks share one
 * thread.
 */
#include "framework/core/threads/thread_handler.h"

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/core/threads/main_thread_handler.h"
#include "framework/core/threads/thread_mgr.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using engine::LogType;
using testing_support::WorldTest;
using Velorn::ThreadHandler;
using Velorn::ThreadMgr;

namespace {

// An upper bound, not a delay: a wait ends as soon as the promise is set, so only a failing test
// spends the full ten seconds.
constexpr auto kPatience = std::chrono::seconds(10);

// Waits on the test's side for what the work thread reports.
template <class T>
bool Arrives(std::future<T>& future) {
    // Waiting does not consume the value, so a caller may still call get() afterwards.
    return future.wait_for(kPatience) == std::future_status::ready;
}

// Reports "unfinished" until its passes are used up. With 1000 passes, 999 calls return false and
// the 1000th sets the promise and returns true. A further call would set the promise twice, which
// throws.
class SpinTask : public Velorn::AbstractTask {
  public:
    // The promise is held by reference and must stay alive until the last pass has set it.
    SpinTask(int passes, std::promise<void>& done) : m_Left(passes), m_Done(done) {}
    bool Execute() override {
        // Decrements before comparing, so 1 pass finishes on the first call, and so does 0.
        if (--m_Left > 0) return false;
        m_Done.set_value();
        return true;
    }

  private:
    int m_Left;
    std::promise<void>& m_Done;
};

// Computes on the work thread, takes its result on the main thread.
class LengthTask : public Velorn::CalculateResultTask {
  public:
    // The handler given to the base is the one that later runs ProcessResult; the test passes the
    // main-thread queue.
    LengthTask(Velorn::IThreadHandler* source, std::string text)
        : CalculateResultTask(source), m_Text(std::move(text)) {}
    std::thread::id computedOn;
    std::thread::id resultOn;
    size_t length = 0;
    // A plain bool is enough here: it is written in ProcessResult on the main thread, which is
    // also the thread that polls it.
    bool resultTaken = false;
    bool Execute() override {
        computedOn = std::this_thread::get_id();
        length = m_Text.size();
        // Must come after the fields are filled: from here on the main thread may run
        // ProcessResult while Execute has not yet returned.
        SendResult();
        return true;
    }
    void ProcessResult() override {
        resultOn = std::this_thread::get_id();
        resultTaken = true;
    }

  private:
    std::string m_Text;
};

}  // namespace

TEST_F(WorldTest, APostWakesTheWaitingWorkThread) {
    ThreadHandler worker("Test");
    // Let it find nothing and go to sleep first.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::promise<std::thread::id> ranOn;
    auto future = ranOn.get_future();
    worker.PostAction([&] { ranOn.set_value(std::this_thread::get_id()); });
    ASSERT_TRUE(Arrives(future));
    // A different id shows that the action was not simply run inside PostAction.
    EXPECT_NE(future.get(), std::this_thread::get_id());
}

TEST_F(WorldTest, APostDuringAPassIsTakenByTheNextPass) {
    ThreadHandler worker("Test");
    std::promise<void> inPass, posted, second;
    auto inPassFuture = inPass.get_future();
    auto postedFuture = posted.get_future();
    auto secondFuture = second.get_future();
    worker.PostAction([&] {
        inPass.set_value();
        // Keeps the pass open until the second action has been posted.
        postedFuture.wait();
    });
    ASSERT_TRUE(Arrives(inPassFuture));
    worker.PostAction([&] { second.set_value(); });
    // Releases the pass only after the second post. The other way round, the pass could end first
    // and this would be an ordinary post to an idle thread.
    posted.set_value();
    EXPECT_TRUE(Arrives(secondFuture));
}

TEST_F(WorldTest, AnUnfinishedTaskKeepsTheThreadBusyWithoutFurtherPosts) {
    ThreadHandler worker("Test");
    std::promise<void> done;
    auto future = done.get_future();
    // The only post of the test. The other 999 passes must come from the thread itself; if it
    // slept with a task pending, the promise would never be set.
    worker.PostTask(std::make_shared<SpinTask>(1000, done));
    EXPECT_TRUE(Arrives(future));
}

TEST_F(WorldTest, PostsFromManyThreadsAllArrive) {
    ThreadHandler worker("Test");
    // Atomic because the work thread counts while the test thread reads. Relaxed order suffices,
    // as no other data depends on the count.
    std::atomic<int> ran{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                worker.PostAction([&] { ran.fetch_add(1, std::memory_order_relaxed); });
        });
    }
    // After the joins all 4 x 500 = 2000 actions have been posted, so the marker below is posted
    // last.
    for (auto& p : posters)
        p.join();
    std::promise<void> last;
    auto future = last.get_future();
    worker.PostAction([&] { last.set_value(); });
    ASSERT_TRUE(Arrives(future));
    // Actions of one pass run newest first, so the marker may run before the others of its pass.
    for (int i = 0; i < 1000 && ran.load() < 2000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ran.load(), 2000);
}

TEST_F(WorldTest, AFailingWorkItemIsLoggedAndTheThreadGoesOn) {
    ThreadHandler worker("Test");
    std::promise<void> failing, after;
    auto failingFuture = failing.get_future();
    auto future = after.get_future();
    worker.PostAction([&] {
        // Signals before throwing, since nothing after the throw would run.
        failing.set_value();
        throw std::runtime_error("work item broke");
    });
    // Posted once the failing pass has begun, so it runs in a later pass.
    ASSERT_TRUE(Arrives(failingFuture));
    worker.PostAction([&] { after.set_value(); });
    ASSERT_TRUE(Arrives(future));
    EXPECT_TRUE(worker.isRunning());
    // The later action has already run, so the failing pass is over and its log line must be
    // there.
    EXPECT_TRUE(log().Contains(LogType::Error, "work item broke"));
}

TEST_F(WorldTest, AStoppedThreadRefusesPostsAndIsNotStartedAgain) {
    ThreadHandler worker("Test");
    worker.isRunning(false);
    // The thread ends after its current pass; posts from now on are refused.
    std::atomic<bool> ran{false};
    worker.PostAction([&] { ran = true; });
    EXPECT_TRUE(log().Contains(LogType::Warning, "Work Thread Not Start."));
    // Gives the thread time to end, so that the next call meets an ended thread and not one still
    // finishing its pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    worker.isRunning(true);
    EXPECT_FALSE(worker.isRunning()) << "an ended thread does not count as running";
    // Drops the first warning, so the next check can only be met by a new one.
    log().Clear();
    worker.PostTask(std::make_shared<Velorn::AbstractTask>());
    EXPECT_TRUE(log().Contains(LogType::Warning, "Work Thread Not Start."));
    EXPECT_FALSE(ran.load());
}

TEST_F(WorldTest, ThreadMgrMakesOneWorkThreadAndTheQueueOnTheLoopObject) {
    ThreadMgr::S()->Init();
    Velorn::IThreadHandler* first = ThreadMgr::S()->workThread();
    ThreadMgr::S()->Init();
    // A second Init must keep the existing thread; a replacement would leave callers with a stale
    // pointer.
    EXPECT_EQ(ThreadMgr::S()->workThread(), first);
    auto* handler = Velorn::MainThreadHandler::Existing();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->gameObject()->GetPath(), "[App]/AppLoopMgr");
    EXPECT_EQ(ThreadMgr::S()->mainThread(), Velorn::MainThreadHandler::Queue());
}

TEST_F(WorldTest, WorkComputedOnTheWorkThreadIsTakenOnTheMainThreadInAFrame) {
    ThreadMgr* mgr = ThreadMgr::S();
    auto task = std::make_shared<LengthTask>(mgr->mainThread(), "four");
    mgr->workThread()->PostTask(task);
    // The result comes through the main-thread queue, so frames have to be stepped on this thread
    // until it is taken.
    ASSERT_TRUE(testing_support::StepUntil([&] { return task->resultTaken; }));
    EXPECT_EQ(task->length, 4u);
    EXPECT_NE(task->computedOn, std::this_thread::get_id());
    EXPECT_EQ(task->resultOn, std::this_thread::get_id());
}

TEST_F(WorldTest, TheMainThreadQueueRunsOnePassPerFrame) {
    // Asks for the handler on the test thread before another thread posts to its queue.
    Velorn::MainThreadHandler::S();
    std::vector<int> trace;
    Velorn::IThreadHandler* queue = Velorn::MainThreadHandler::Queue();
    std::thread poster([&] {
        queue->PostAction([&] {
            trace.push_back(1);
            // Posted from inside a pass, so it belongs to the next one: the first frame leaves
            // {1}, the second {1, 2}.
            queue->PostAction([&] { trace.push_back(2); });
        });
    });
    poster.join();
    EXPECT_TRUE(trace.empty()) << "nothing runs outside a frame";
    Step();
    EXPECT_EQ(trace, (std::vector<int>{1}));
    Step();
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
}
