/*
 * Covers when a coroutine runs, waits, nests, stops and fails, how it ends with its owner, and the
 * delayed calls made with Invoke. The routine bodies at the top report through pointers into
 * locals of the test, which therefore must outlive every resumption. A test starts them on the
 * Host component that SetUp creates, then moves time on with Step, StepFrames or StepSeconds and
 * looks at what was reported.
 */
#include "engine/core/routine.h"

#include "engine/core/world.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Routine;
using testing_support::WorldTest;

namespace {

class Host : public engine::Component {};

// Has no end of its own, so the counter tells how often the body ran: once at the start and once
// for each frame it was resumed in.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::WaitForFrame{};
    }
}

Routine WaitScaled(float seconds, bool* done) {
    co_await engine::WaitForSeconds{seconds};
    *done = true;
}

Routine WaitReal(float seconds, bool* done) {
    co_await engine::WaitForSecondsRealtime{seconds};
    *done = true;
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await engine::WaitForFrame{};
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    co_await Inner(log);
    log->push_back("outer end");
}

Routine WaitOnSharedFlag(std::shared_ptr<int> flag, bool* done) {
    // Captures the shared pointer by value, so the predicate holds a share in the flag of its own.
    auto raised = [flag] { return *flag == 1; };
    co_await engine::WaitUntil{raised};
    *done = true;
}

// The parameters are taken by value and so live in this coroutine's frame. They are read only
// after the wait, when a copy that was lost in between would show.
Routine Child(std::string text, std::shared_ptr<int> keep, bool* done) {
    co_await engine::WaitForFrame{};
    *done = text == "a text long enough to live on the heap" && *keep == 5;
}

Routine ParentPassingTemporaries(bool* done) {
    co_await Child(std::string("a text long enough to live on the heap"), std::make_shared<int>(5), done);
}

Routine Throws() {
    co_await engine::WaitForFrame{};
    throw std::runtime_error("routine failed");
}

// Takes a pointer to the handle because the first pass runs inside StartCoroutine, before the
// caller has a handle to store. The stop therefore waits for the second pass.
Routine StopsItself(Host* host, engine::RoutineHandle* self, int* counter) {
    for (;;) {
        ++*counter;
        if (*counter == 2) host->StopCoroutine(*self);
        // StopCoroutine returns to the running body, which goes on to this wait and must not be
        // resumed from it.
        co_await engine::WaitForFrame{};
    }
}

class RoutineTest : public WorldTest {
  protected:
    Host* host = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    int n = 0;
    host->StartCoroutine(CountFrames(&n));
    EXPECT_EQ(n, 1);
    StepFrames(3);
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleRealWaitDoesNot) {
    bool scaled = false, real = false;
    host->StartCoroutine(WaitScaled(0.2f, &scaled));
    host->StartCoroutine(WaitReal(0.2f, &real));
    engine::Time::timeScale(0.5f);
    // At scale 0.5 these 0.2 s count as 0.1 s of scaled time, which ends the real wait only; the
    // next 0.2 s bring the scaled sum to 0.2.
    StepSeconds(0.2f, 0.05f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    StepSeconds(0.2f, 0.05f);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, WaitSecondsBoundary) {
    bool done = false;
    host->StartCoroutine(WaitScaled(0.2f, &done));
    StepFrames(3, 0.05f);
    EXPECT_FALSE(done) << "0.15 s is not 0.2 s";
    // The fourth frame brings the sum to 0.2 s, and the wait must end in that frame, not in the
    // one after.
    Step(0.05f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool flag = true, done = false;
    // The pointers are parameters, not captures: a lambda's captures live in the closure object,
    // which the coroutine frame does not keep alive, while parameters are copied into the frame.
    auto r = [](bool* f, bool* d) -> Routine {
        co_await engine::WaitUntil{[f] { return *f; }};
        *d = true;
    };
    host->StartCoroutine(r(&flag, &done));
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, SubRoutineRunsInsideAndOuterGoesOnWhenItEnds) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // The frame that ends Inner also carries Outer on, so returning from a sub-routine costs no
    // extra frame.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StoppedByHandleOrByNameNeverResumes) {
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(CountFrames(&a));
    host->StartCoroutine(CountFrames(&b), "counting");
    host->StopCoroutine(ha);
    host->StopCoroutine("counting");
    StepFrames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineTest, RoutineCanStopItself) {
    int n = 0;
    engine::RoutineHandle self;
    self = host->StartCoroutine(StopsItself(host, &self, &n));
    StepFrames(4);
    EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, DestroyedOrDeactivatedOwnerNeverResumes) {
    int n = 0, m = 0;
    host->StartCoroutine(CountFrames(&n));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(CountFrames(&m));
    GameObject::Destroy(host->gameObject());
    other->gameObject()->SetActive(false);
    StepFrames(3);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m, 1);
    other->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(m, 1) << "deactivation stops routines for good";
}

TEST_F(RoutineTest, InactiveObjectCannotStartOne) {
    int n = 0;
    host->gameObject()->SetActive(false);
    // The refused start gives a handle that tests false. n can stay 0 only because a Routine does
    // not run its body when it is called, just when it is started.
    EXPECT_FALSE(host->StartCoroutine(CountFrames(&n)));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "inactive"));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    auto h = host->StartCoroutine(Throws());
    // The body throws after its first wait, so the exception surfaces during this frame; it has to
    // be caught and logged there instead of leaving Step().
    Step();
    EXPECT_FALSE(engine::World::Get().routines().IsRunning(h));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "routine failed"));
}

TEST_F(RoutineTest, PredicateOwningStateSurvivesTheWait) {
    auto flag = std::make_shared<int>(0);
    bool done = false;
    host->StartCoroutine(WaitOnSharedFlag(flag, &done));
    StepFrames(2);
    EXPECT_FALSE(done);
    *flag = 1;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, SubRoutineArgumentsOutliveItsWaits) {
    bool done = false;
    host->StartCoroutine(ParentPassingTemporaries(&done));
    StepFrames(2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RepeatingInvocationRunsOnScaledTimeAndOutlivesDeactivation) {
    int calls = 0;
    host->InvokeRepeating(
        "tick", [&] { ++calls; }, 1.0f, 1.0f);
    // The first call is due at 1.0 s: none has come at 0.95 s and one at 1.05 s. The second is due
    // at 2.0 s, and the checks after it stand at 2.05 s, clear of the due time.
    StepSeconds(0.95f, 0.05f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(calls, 1);
    host->gameObject()->SetActive(false);
    StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(calls, 2) << "unlike a routine, an invocation goes on while its object is inactive";
    host->CancelInvoke("tick");
    EXPECT_FALSE(host->IsInvoking("tick"));
    StepSeconds(2.0f, 0.05f);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineTest, InvocationEndsWithItsComponent) {
    int calls = 0;
    host->Invoke(
        "once", [&] { ++calls; }, 0.1f);
    GameObject::Destroy(host->gameObject());
    StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(calls, 0);
}
