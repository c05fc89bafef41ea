/*
 * Tests a start sequence whose steps begin, execute once per frame and end one after another,
 * after which the process removes itself from its manager. A test fills a global step list, then
 * boots a main actor that attaches the process, and the process takes its steps from that list.
 * Hooks go into a shared call list, read frame by frame. One test drives the step container
 * directly, without actor or process.
 */
#include "framework/core/modules/start_process.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::AbstractStartProcess;
using Velorn::ExecuteNode;

namespace {

std::vector<std::string> g_calls;

// A step that records its hooks and finishes after a chosen number of execute calls (0: in OnBegin).
class Step_ : public ExecuteNode {
  public:
    // The trailing underscore matters: inside the tests, the fixture's Step() would hide a class
    // named Step.
    Step_(std::string name, int executesToFinish, float progressWhileRunning = 0)
        : name_(std::move(name)), left_(executesToFinish), progressWhileRunning_(progressWhileRunning) {
        m_Tips = name_ + " tips";
    }
    std::function<void()> onExecute;
    void OnBegin() override {
        g_calls.push_back(name_ + ".Begin");
        if (left_ == 0) isFinish(true);
    }
    void OnExecute() override {
        g_calls.push_back(name_ + ".Execute");
        // Progress is set before the callback and the countdown comes after it. A throwing
        // callback thus leaves left_ unchanged, and that execute does not count.
        progress(progressWhileRunning_);
        if (onExecute) onExecute();
        // With left_ at 2 the second call finishes. A step already finished in OnBegin goes from 0
        // to -1 here, which the comparison with <= also covers.
        if (--left_ <= 0) isFinish(true);
    }
    void OnEnd() override { g_calls.push_back(name_ + ".End"); }

  private:
    std::string name_;
    int left_;
    float progressWhileRunning_;
};

// The process is created by AddMonoCom, which takes no steps as arguments, so they are handed over
// here. The list must be filled before Boot.
std::vector<std::shared_ptr<ExecuteNode>> g_steps;

class Process : public AbstractStartProcess {
  protected:
    void InitExechuteContainer() override {
        for (auto& s : g_steps)
            Append(s);
        Append(nullptr);  // ignored
    }
};

// The main actor: attaches the process when the engine starts it, as the game's manager does.
class Main : public Velorn::AbstractModuleMgr {
  public:
    Process* process = nullptr;
    int finished = 0;

  protected:
    void OnActorStart() override {
        process = AddMonoCom<Process>();
        // Set right after attaching, so the listener is in place before the steps execute in later
        // frames.
        process->SetFinishListener([this] {
            ++finished;
            g_calls.push_back("Finish");
        });
    }
};

class StartProcessTest : public testing_support::WorldTest {
  protected:
    Main* main = nullptr;
    // Turns false once the process is destroyed, which tests rely on after the end. The raw
    // pointer in Main gives no such sign.
    engine::Ref<Process> process;
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
        g_steps.clear();
    }
    void TearDown() override {
        // Steps can hold callbacks that capture locals of a finished test, so the global list lets
        // go of them here.
        g_steps.clear();
        WorldTest::TearDown();
    }
    // Starts the main actor; its process begins in this first frame.
    void Boot() {
        main = engine::GameObject::Create("GameMgr")->AddComponent<Main>();
        Step();
        // Set in OnActorStart, so it can be read only after the step above.
        process = main->process;
    }
};

}  // namespace

TEST_F(StartProcessTest, StepsRunOneExecutePerFrameAndTheNextBeginsInTheSameFrame) {
    g_steps = {std::make_shared<Step_>("A", 1), std::make_shared<Step_>("B", 2),
               std::make_shared<Step_>("C", 1)};
    Boot();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Begin"})) << "no execute in the frame the process starts";
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 4; ++i) {
        g_calls.clear();
        Step();
        frames.push_back(g_calls);
    }
    // The end of A and the begin of B share a frame, but B waits for the next one to execute. With
    // 1, 2 and 1 executes the sequence therefore takes four frames.
    EXPECT_EQ(frames[0], (std::vector<std::string>{"A.Execute", "A.End", "B.Begin"}));
    EXPECT_EQ(frames[1], (std::vector<std::string>{"B.Execute"}));
    EXPECT_EQ(frames[2], (std::vector<std::string>{"B.Execute", "B.End", "C.Begin"}));
    EXPECT_EQ(frames[3], (std::vector<std::string>{"C.Execute", "C.End", "Finish"}));
    EXPECT_EQ(main->finished, 1);
    EXPECT_TRUE(log().Contains(LogType::Log, "#BaseStartProcess: OnAllExecuteNodeEnd"));
}

TEST_F(StartProcessTest, NStepsFinishingAtTheirFirstExecuteEndInTheNthFrame) {
    for (int i = 0; i < 5; ++i)
        g_steps.push_back(std::make_shared<Step_>("S" + std::to_string(i), 1));
    Boot();
    // Five steps of one execute each need five frames: after four the listener has not been
    // called, and the fifth calls it.
    StepFrames(4);
    EXPECT_EQ(main->finished, 0);
    Step();
    EXPECT_EQ(main->finished, 1);
}

TEST_F(StartProcessTest, AStepDoneInOnBeginStillGetsOneExecute) {
    g_steps = {std::make_shared<Step_>("Only", 0)};
    Boot();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Only.Begin"}));
    ASSERT_TRUE(process);
    EXPECT_FLOAT_EQ(process->totalSchedule(), 0.0f);
    float seen = -1;
    // Nothing has executed during Boot, so a handler added now still sees the first progress
    // event.
    process->executeContainer()->On_ExecuteScheduleEvent += [&](float p) { seen = p; };
    g_calls.clear();
    Step();
    // Being finished in OnBegin does not end the step there; the container looks at it after an
    // execute.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Only.Execute", "Only.End", "Finish"}));
    EXPECT_FLOAT_EQ(seen, 0.0f) << "progress of the one step's execute: 0 / 1 + 0";
    EXPECT_FALSE(process) << "the finished process removed and destroyed itself";
    EXPECT_EQ(main->GetCom<Process>(), nullptr);
}

TEST_F(StartProcessTest, OverallProgressIsTheStepsShareOfItsSlot) {
    g_steps = {std::make_shared<Step_>("A", 1), std::make_shared<Step_>("B", 2, 0.5f),
               std::make_shared<Step_>("C", 1)};
    Boot();
    std::vector<float> schedule;
    process->executeContainer()->On_ExecuteScheduleEvent += [&](float p) { schedule.push_back(p); };
    Step();  // A executes and ends
    Step();  // B executes once with progress 0.5
    // A is done and fills one slot of three. B stands at 0.5 of its own slot, so the total is 1/3
    // + 0.5/3 = 0.5.
    EXPECT_FLOAT_EQ(process->totalSchedule(), 0.5f / 3 + 1.0f / 3);
    Step();
    Step();
    // One event per execute: one for A, two for B, one for C. The last reports two finished slots
    // and C's own progress of 0, giving 2/3.
    ASSERT_EQ(schedule.size(), 4u);
    EXPECT_FLOAT_EQ(schedule[0], 0.0f);
    EXPECT_FLOAT_EQ(schedule[3], 2.0f / 3);
    // Reads the process through the Ref only while it still exists.
    EXPECT_FLOAT_EQ(process ? process->totalSchedule() : 0.0f, 0.0f) << "no container after the end";
}

TEST_F(StartProcessTest, BeginFiresOnceAfterTheFirstStepAndTipsForEveryStep) {
    g_steps = {std::make_shared<Step_>("A", 0), std::make_shared<Step_>("B", 1)};
    Velorn::ExecuteNodeContainer container;
    std::vector<std::string> events;
    container.On_ExecuteContainerBeginEvent += [&] { events.push_back("begin"); };
    container.On_ExecuteTipsEvent += [&](const std::string& tips) { events.push_back(tips); };
    int ends = 0;
    container.On_ExecuteContainerEndEvent += [&] { ++ends; };
    for (auto& s : g_steps)
        container.Append(s);
    // Begins the first step without executing it. The begin event comes before the tips of that
    // step.
    container.Start();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Begin"}));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "A tips"}));
    // Executes and ends A, then begins B, which sends the tips of B. The second call ends B and
    // with it the container.
    container.Update();
    container.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "A tips", "B tips"}));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(container.On_ExecuteContainerEndEvent.empty()) << "cleared after its call";
    // With no step left the total stays at the full 1, and currentNode gives null.
    EXPECT_FLOAT_EQ(container.totalSchedule(), 1.0f);
    EXPECT_EQ(container.currentNode(), nullptr);
    container.Update();  // nothing current: nothing happens
    EXPECT_EQ(ends, 1);
}

TEST_F(StartProcessTest, AProcessWithoutStepsNeverRunsAndStaysAttached) {
    Boot();
    StepFrames(5);
    EXPECT_EQ(main->finished, 0);
    EXPECT_NE(main->GetCom<Process>(), nullptr);
    // The null that Process appends does not count as a step, so no container exists and the
    // finish listener is never called.
    EXPECT_EQ(process->executeContainer(), nullptr);
    EXPECT_FALSE(log().Contains("OnAllExecuteNodeEnd"));
}

TEST_F(StartProcessTest, AThrowingExecuteRunsTheSameStepAgainNextFrame) {
    auto a = std::make_shared<Step_>("A", 2);
    int calls = 0;
    a->onExecute = [&] {
        // Throws in the first execute, before the countdown. A needs two counted executes and so
        // gets three in all, the last two of them in the list below.
        if (++calls == 1) throw engine::InvalidOperationException("step failed");
    };
    g_steps = {a};
    Boot();
    Step();
    EXPECT_TRUE(log().Contains(LogType::Exception, "step failed"));
    EXPECT_EQ(main->finished, 0);
    g_calls.clear();
    Step();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Execute", "A.Execute", "A.End", "Finish"}));
}

TEST_F(StartProcessTest, TheEndedProcessIsNoLongerRegisteredAndAFreshOneRegisters) {
    g_steps = {std::make_shared<Step_>("A", 1)};
    Boot();
    // The map key is the short class name. The entry must be gone before another Process can
    // register under it.
    EXPECT_NE(main->GetModule("Process"), nullptr);
    Step();
    Step();  // the removed process is freed at the end of this frame
    EXPECT_EQ(main->finished, 1);
    EXPECT_EQ(main->GetModule("Process"), nullptr);
    auto* fresh = main->AddMonoCom<Process>();
    EXPECT_EQ(main->GetModule("Process"), fresh);
    EXPECT_FALSE(log().Contains("Already Add Module"));
}
