/*
 * Drives the timer service frame by frame and checks when callbacks run, how often, in which order
 * and what becomes of their ids. Timers are posted on a scaled, an unscaled or a real-time clock,
 * and recording callbacks append "name:firing" strings that the tests compare. Cancel doubles as a
 * probe: true means the id is still registered, false that it is unknown or retired. Step lengths
 * are chosen with care, because a timer fires only after its due time has been passed, and a
 * repeating one at most once per step.
 */
#include "framework/core/time/timer.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "support/world_fixture.h"

using engine::LogType;
using engine::ObjectArray;

using Velorn::Timer;

namespace {

class TimerTest : public testing_support::WorldTest {
  protected:
    // Grows through the whole test, so tests that loop over cases clear it first.
    std::vector<std::string> fired;

    // A callback that records "name:firing".
    Velorn::Run<int> Record(const std::string& name, std::function<void(int)> then = {}) {
        // Name and follow-up are copied, because the callback outlives the arguments of Record.
        // The fixture itself is held by plain pointer.
        return Velorn::Run<int>([this, name, then](int tick) {
            fired.push_back(name + ":" + std::to_string(tick));
            // Runs after the entry is recorded, so a firing is listed before anything the
            // follow-up posts.
            if (then) then(tick);
        });
    }
    static Timer* T() { return Timer::S(); }
};

// Holds a repeating timer bound to one of its members and cancels it when it goes away.
class Ticker : public engine::Component {
  public:
    int ticks = 0;
    // Real ids start at 1, so 0 stands for "no timer" and cancelling it has no effect.
    int id = 0;
    // DestroyLater leaves the component alive until the callback has returned. DestroyNow ends it
    // while its own member function is still running.
    enum class OnTick { Nothing, DestroyLater, DestroyNow } onTick = OnTick::Nothing;

    void Begin() { id = Timer::S()->Post2Scale(Velorn::Bind(this, &Ticker::Tick), 0.1f, -1); }
    void Tick(int) {
        ++ticks;
        if (onTick == OnTick::DestroyLater) engine::Object::Destroy(gameObject());
        if (onTick == OnTick::DestroyNow) engine::Object::DestroyImmediate(gameObject());  // last statement
    }

  protected:
    void OnDestroy() override {
        // Existing() can give null when the service is already gone, for example while the world
        // is torn down.
        if (Timer* t = Timer::Existing()) t->Cancel(id);
    }
};

}  // namespace

TEST_F(TimerTest, IdsStartAtOneWithTheDateCheckAndNeverRepeat) {
    Timer* timer = T();
    int a = timer->Post2Scale(Record("a"), 1);
    int b = timer->Post2Really(Record("b"), 1);
    int c = timer->Post2UnStop(Record("c"), 1);
    EXPECT_EQ(a, 2) << "the timer's own date check took id 1";
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 4);
    // After the first frame the timers are exactly at their due time and stay; the second passes
    // it. All three have then retired, yet the next id is 5, not a reused 2.
    StepFrames(2, 1.0f);
    EXPECT_EQ(timer->Post2Scale(Record("d"), 1), 5) << "ids of retired timers are not given out again";
}

TEST_F(TimerTest, ADelayIsDueOnlyAfterItHasFullyPassed) {
    T()->Post2Scale(Record("t"), 0.2f);
    // 0.05 + 0.15 reaches the delay of 0.2 exactly and must not fire; the further 0.01 s does.
    Step(0.05f);
    EXPECT_TRUE(fired.empty()) << "not after 0.05 s";
    Step(0.15f);
    EXPECT_TRUE(fired.empty()) << "exactly at the due time it is not due yet";
    Step(0.01f);
    EXPECT_EQ(fired, (std::vector<std::string>{"t:1"}));
}

TEST_F(TimerTest, ADelayOfZeroPostedFromACallbackWaitsForTheNextFrame) {
    // With a delay of 0 the due time equals the current time, which does not count as passed. A
    // callback that keeps posting itself with 0 therefore cannot hold the step in an endless loop.
    T()->Post2Scale(Record("first", [&](int) { T()->Post2Scale(Record("second"), 0); }), 0.1f);
    Step(0.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first:1"}));
    Step(0.01f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first:1", "second:1"}));
}

TEST_F(TimerTest, ARepeatCountFiresThatManyTimesWithRisingNumbersThenRetires) {
    struct Case {
        int repeat;
        int expectedFirings;
    };
    // A count of 0 behaves like 1. A negative count is endless, so it fires once in each of the
    // ten frames.
    for (Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-1, 10}}) {
        SCOPED_TRACE(c.repeat);
        fired.clear();
        // The period of 2.0 s is shorter than the 2.5 s frames, so each frame gives the timer a
        // chance to fire and the count alone limits it.
        int id = T()->Post2Scale(Record("r"), 2.0f, c.repeat);
        StepFrames(10, 2.5f);
        ASSERT_EQ(static_cast<int>(fired.size()), c.expectedFirings);
        for (int i = 0; i < c.expectedFirings; ++i)
            EXPECT_EQ(fired[static_cast<size_t>(i)], "r:" + std::to_string(i + 1));
        EXPECT_EQ(T()->Cancel(id), c.repeat < 0) << "only the endless one is still registered";
    }
}

TEST_F(TimerTest, WithTimeScaleZeroOnlyScaledTimersStandStill) {
    T()->Post2Scale(Record("scaled"), 0.5f);
    T()->Post2Really(Record("unscaled"), 0.5f);
    T()->Post2UnStop(Record("real"), 0.5f);
    engine::Time::timeScale(0);
    StepFrames(3, 0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled:1", "real:1"}));
    engine::Time::timeScale(1);
    // The scaled clock stood at 0 through the earlier frames. The first of these two brings it to
    // exactly 0.5 s, the second beyond it.
    StepFrames(2, 0.5f);
    EXPECT_EQ(fired.back(), "scaled:1");
}

TEST_F(TimerTest, ALateFrameFiresARepeatingTimerOnceAndCountsFromThatFrame) {
    T()->Post2Scale(Record("r"), 1.0f, -1);
    Step(3.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"r:1"})) << "lost periods are not made up";
    // The clock reads 4.4 s now and the timer is due at 4.5 s. Had it kept to whole seconds from
    // posting, it would have been due at 4.0 s and fired here.
    Step(0.9f);
    EXPECT_EQ(fired.size(), 1u) << "next due 1 s after the sampled 3.5 s";
    Step(0.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"r:1", "r:2"}));
}

TEST_F(TimerTest, DueTimersOfTheThreeClocksFireUnscaledThenScaledThenRealTime) {
    // Posted in another order than the expected one, so that firing in posting order would fail
    // the check.
    T()->Post2UnStop(Record("real"), 1.0f);
    T()->Post2Scale(Record("scaled"), 1.0f);
    T()->Post2Really(Record("unscaled"), 1.0f);
    Step(1.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled:1", "scaled:1", "real:1"}));
}

TEST_F(TimerTest, DueTimesFireInOrderAndEqualOnesInTheHeapsOrder) {
    T()->Post2Scale(Record("late"), 0.3f);
    T()->Post2Scale(Record("A"), 0.2f);
    T()->Post2Scale(Record("B"), 0.2f);
    T()->Post2Scale(Record("C"), 0.2f);
    T()->Post2Scale(Record("early"), 0.1f);
    Step(0.5f);
    // The order C, A, B comes from how the heap moves equal entries. A change to the heap can
    // alter it while the due times are still respected.
    EXPECT_EQ(fired, (std::vector<std::string>{"early:1", "C:1", "A:1", "B:1", "late:1"}))
        << "equal due times leave the heap in its own order, not in the order of posting";
}

TEST_F(TimerTest, ATimerThatCancelsItselfFiresThatOnceOnly) {
    // Declared before the post and captured by reference: the callback needs the id that the post
    // returns only afterwards.
    int id = 0;
    id = T()->Post2Scale(Record("self", [&](int) { EXPECT_TRUE(T()->Cancel(id)); }), 0.1f, -1);
    StepFrames(5, 0.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"self:1"}));
    EXPECT_FALSE(T()->Cancel(id)) << "a retired id is unknown";
}

TEST_F(TimerTest, ACancelledTimerNeverFiresAndItsIdStaysKnownUntilItIsDiscarded) {
    T()->Post2Scale(Record("first"), 0.5f);
    int id = T()->Post2Scale(Record("x"), 1.0f);
    // Cancelling only marks the timer; its entry leaves the heap when it comes to the top.
    EXPECT_TRUE(T()->Cancel(id));
    EXPECT_TRUE(T()->Cancel(id)) << "still waiting in its heap";
    EXPECT_FALSE(T()->Cancel(9999));
    Step(0.2f);
    EXPECT_TRUE(T()->Cancel(id)) << "a live timer not yet due is on top of it";
    // At 0.7 s "first" fires and leaves the heap. The cancelled timer comes to the top and is
    // dropped there, well before its own due time of 1.0 s.
    Step(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first:1"}));
    EXPECT_FALSE(T()->Cancel(id)) << "once on top it was discarded without firing";
    Step(1.0f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(log().Messages().empty()) << "cancelling an unknown id logs nothing";
}

TEST_F(TimerTest, ADelayThatIsNotFiniteIsRefusedAndHoldsBackNoOtherTimer) {
    struct Clock {
        const char* name;
        // A pointer to member, so the same checks run against all three clocks.
        int (Timer::*post)(const Velorn::Run<int>&, float, int);
    };
    const Clock clocks[] = {{"scaled", &Timer::Post2Scale},
                            {"unscaled", &Timer::Post2Really},
                            {"real time", &Timer::Post2UnStop}};
    // NaN compares false with everything and would upset the order of a heap. Positive infinity
    // would never come due, and negative infinity would always be due.
    const float delays[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (const auto& [clock, post] : clocks) {
        for (float delay : delays) {
            SCOPED_TRACE(std::string(clock) + " " + std::to_string(delay));
            fired.clear();
            log().Clear();
            EXPECT_EQ((T()->*post)(Record("bad"), delay, -1), -1);
            EXPECT_TRUE(log().Contains(LogType::Error, "Timer refuses the delay"));
            (T()->*post)(Record("later"), 0.5f, 1);
            // Two steps of 0.3 s pass the delay of 0.5 s. The good timer firing on time shows that
            // the refused one left nothing behind on that clock.
            Step(0.3f);
            Step(0.3f);
            EXPECT_EQ(fired, (std::vector<std::string>{"later:1"}));
        }
    }
}

TEST_F(TimerTest, TimerHelperCancelsWhatItCollected) {
    Velorn::TimerHelper helper;
    helper.Add(T()->Post2Scale(Record("a"), 1.0f));
    // Endless and on another clock than the first: Clear has to cancel by id, whatever the kind of
    // timer.
    helper.Add(T()->Post2Really(Record("b"), 1.0f, -1));
    int kept = T()->Post2Scale(Record("kept"), 1.0f);
    helper.Clear();
    EXPECT_TRUE(helper.ids().empty());
    Step(2.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"kept:1"}));
    EXPECT_FALSE(T()->Cancel(kept));
}

TEST_F(TimerTest, PostingAtADateCountsWholeSecondsFromNow) {
    struct Case {
        double secondsFromNow;
        float fireAfter;
        bool warns;
    };
    // The fraction is cut off towards zero. 5.7 s becomes 5: nothing after 4.9 s, fired by 5.1 s.
    // -0.5 s becomes 0 and counts as now, without a warning. -3.0 s remains in the past, so it
    // warns and still fires in the next step.
    for (Case c : {Case{5.7, 5.0f, false}, Case{-0.5, 0.0f, false}, Case{-3.0, 0.0f, true}}) {
        SCOPED_TRACE(c.secondsFromNow);
        fired.clear();
        log().Clear();
        T()->Post2Really(Record("at"), engine::WallClock::Now().AddSeconds(c.secondsFromNow));
        if (c.fireAfter > 0) {
            Step(c.fireAfter - 0.1f);
            EXPECT_TRUE(fired.empty());
        }
        Step(0.2f);
        EXPECT_EQ(fired, (std::vector<std::string>{"at:1"}));
        EXPECT_EQ(log().Contains(LogType::Warning, "Timer Set Pass Time..."), c.warns);
    }
}

TEST_F(TimerTest, AThrowingOneShotIsLoggedAndRetiredWhileTheStepGoesOn) {
    int id = T()->Post2Scale(
        Velorn::Run<int>([](int) { throw engine::InvalidOperationException("one-shot failed"); }), 0.1f);
    T()->Post2Scale(Record("later"), 0.15f);
    // This single step passes both due times, 0.1 and 0.15 s, so the throw happens before the
    // second callback has run.
    Step(0.2f);
    EXPECT_TRUE(log().Contains(LogType::Exception, "one-shot failed"));
    EXPECT_EQ(fired, (std::vector<std::string>{"later:1"})) << "the next due timer fires in the same step";
    EXPECT_FALSE(T()->Cancel(id)) << "the failed one-shot went back to the pool";
    log().Clear();
    StepFrames(3, 0.2f);
    EXPECT_FALSE(log().Contains("one-shot failed")) << "it never fires again";
}

TEST_F(TimerTest, AThrownValueOfAnyTypeIsLoggedAndTheStepGoesOn) {
    T()->Post2Scale(Velorn::Run<int>([](int) { throw std::string("not an exception"); }), 0.1f);
    T()->Post2Scale(Record("later"), 0.15f);
    Step(0.2f);
    // Only the start of the type name is compared, because the full name of std::string differs
    // between standard libraries.
    EXPECT_TRUE(log().Contains(LogType::Exception, "UnknownException: a value of type std::"));
    EXPECT_EQ(fired, (std::vector<std::string>{"later:1"}));
}

TEST_F(TimerTest, AThrowingRepeatingTimerKeepsItsScheduleAndCount) {
    std::vector<int> ticks;
    int id = T()->Post2Scale(Velorn::Run<int>([&](int tick) {
                                 // Recorded before the throw, so failed firings are counted as
                                 // well.
                                 ticks.push_back(tick);
                                 throw engine::InvalidOperationException("repeat failed");
                             }),
                             0.1f, 3);
    // Three frames use up the count and three more show that nothing follows.
    StepFrames(6, 0.2f);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log().Count("repeat failed"), 3u);
    EXPECT_FALSE(T()->Cancel(id));
    // The heap is still sound: later timers come out in order.
    T()->Post2Scale(Record("b"), 0.2f);
    T()->Post2Scale(Record("a"), 0.1f);
    Step(0.3f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(TimerTest, TheDateCheckSendsOneDateUpdateAtItsFirstFiringAfterMidnight) {
    // Set before the timer service is first asked for, so its date check starts out on this day.
    engine::WallClock::UseVirtualClock(
        engine::DateTime(2026, 6, 15, 23, 58, 30, 0, engine::DateTimeKind::Utc));
    int updates = 0;
    Velorn::EventSystem::S()->Register(Velorn::EngineEventID::OnDateUpdate,
                                       Velorn::OnEvent([&](int, const ObjectArray& p) {
                                           EXPECT_TRUE(p.empty());
                                           ++updates;
                                       }));
    T();
    // The check is due every 60 s, but only a frame past the due time fires it, hence 60.5 s. The
    // next is then due at 120.5 s and fires at 121 s, which is 00:00:31.
    StepSeconds(60.5f, 0.5f);  // first check at 23:59:30
    EXPECT_EQ(updates, 0);
    StepSeconds(61.0f, 0.5f);  // second check at 00:00:31 of the next day
    EXPECT_EQ(updates, 1);
    // Several more checks run on the new day and must stay silent.
    StepSeconds(180.0f, 0.5f);
    EXPECT_EQ(updates, 1) << "at most one per new day";
}

TEST_F(TimerTest, TheDateCheckNoticesAClockSetBackByAWholeYear) {
    engine::WallClock::UseVirtualClock(engine::DateTime(2026, 6, 15, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    int updates = 0;
    Velorn::EventSystem::S()->Register(Velorn::EngineEventID::OnDateUpdate,
                                       Velorn::OnEvent([&](int, const ObjectArray&) { ++updates; }));
    T();
    StepSeconds(30.0f, 0.5f);
    engine::WallClock::UseVirtualClock(
        engine::DateTime(2025, 6, 15, 12, 0, 30, 0, engine::DateTimeKind::Utc));
    StepSeconds(31.0f, 0.5f);
    EXPECT_EQ(updates, 1) << "the same day of another year";
}

TEST_F(TimerTest, AThrowingDateListenerDoesNotStopTheDateCheck) {
    engine::WallClock::UseVirtualClock(
        engine::DateTime(2026, 6, 15, 23, 59, 30, 0, engine::DateTimeKind::Utc));
    int updates = 0;
    Velorn::EventSystem::S()->Register(Velorn::EngineEventID::OnDateUpdate,
                                       Velorn::OnEvent([&](int, const ObjectArray&) {
                                           ++updates;
                                           throw engine::InvalidOperationException("listener failed");
                                       }));
    T();
    // One long frame takes the clock from 23:59:30 to 00:00:31 and past the first check.
    Step(61.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(log().Contains(LogType::Exception, "listener failed"));
    Step(86400.0f);  // a whole day later: the check is still posted
    EXPECT_EQ(updates, 2);
}

TEST_F(TimerTest, ACallbackMayDestroyTheObjectWhoseMemberItIs) {
    for (Ticker::OnTick mode : {Ticker::OnTick::DestroyLater, Ticker::OnTick::DestroyNow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto* ticker = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
        // Turns false once the object is destroyed. The raw pointer must not be used after the
        // step below.
        engine::Ref<Ticker> ref(ticker);
        ticker->onTick = mode;
        ticker->Begin();
        // Copied now, because the component that holds it will be gone.
        int id = ticker->id;
        Step(0.2f);
        EXPECT_FALSE(ref);
        StepFrames(3, 0.2f);
        // The timer is endless, so without the cancel in OnDestroy its id would still be
        // registered and this would be true.
        EXPECT_FALSE(T()->Cancel(id)) << "the destroyed owner cancelled its timer";
    }
}

TEST_F(TimerTest, ABoundCallbackOfADestroyedObjectIsSkipped) {
    auto* ticker = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    ticker->Begin();
    int id = ticker->id;
    ticker->id = 0;  // it forgets to cancel: the delegate's guard must keep the timer off it
    Step(0.2f);
    EXPECT_EQ(ticker->ticks, 1);
    engine::Object::DestroyImmediate(ticker->gameObject());
    StepFrames(3, 0.2f);
    EXPECT_TRUE(T()->Cancel(id)) << "the timer still runs, calling nobody";
}

TEST_F(TimerTest, AutoDisableHidesItsObjectAfterTheDelayUnlessHiddenFirst) {
    auto* go = engine::GameObject::Create("toast");
    // Inactive while the component is added, so the delay is set before the object is shown and
    // the timer starts.
    go->SetActive(false);
    auto* auto_ = go->AddComponent<Velorn::AutoDisableBehaviour>();
    auto_->delayTime(1.0f);
    go->SetActive(true);
    Step(0.6f);
    EXPECT_TRUE(go->activeSelf());
    Step(0.6f);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);
    Step(0.5f);
    go->SetActive(false);  // hidden before the timer: it is cancelled
    go->SetActive(true);   // shown again: a fresh delay
    // 1.2 s after the first showing, when the first timer would have fired, but only 0.7 s after
    // the second. Staying visible shows that the old timer was cancelled.
    Step(0.7f);
    EXPECT_TRUE(go->activeSelf());
    Step(0.5f);
    EXPECT_FALSE(go->activeSelf());
}
