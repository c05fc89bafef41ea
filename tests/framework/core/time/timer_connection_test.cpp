/*
 * Checks that a connection made from a timer id cancels the timer when it is reset or its owning
 * component is destroyed. It must also report itself as ended, and do no harm, once the timer has
 * fired or the timer service is gone.
 */
#include "framework/core/time/timer_connection.h"

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::Connection;
using engine::GameObject;
using Velorn::Timer;

namespace {

class TimerConnectionTest : public testing_support::WorldTest {};

// Ticks every 0.1 s from Start and cancels nothing by hand.
class Ticker : public engine::Component {
  public:
    // Static, so the count can still be read after the component is gone. It also outlives a test,
    // so it is set to zero before use.
    static inline int ticks = 0;

  protected:
    void Start() override {
        // A lambda without a guard: only the kept connection stops it.
        Keep(Velorn::TimerConnection(
            Timer::S()->Post2Scale(Velorn::Run<int>([](int) { ++ticks; }), 0.1f, -1)));
    }
};

}  // namespace

TEST_F(TimerConnectionTest, ADestroyedComponentsTimerNeverFiresAgain) {
    Ticker::ticks = 0;
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    StepSeconds(0.35f);
    const int before = Ticker::ticks;
    // A 0.1 s period could give three ticks in 0.35 s, but each due time counts from the frame
    // that fired, so only two are demanded.
    EXPECT_GE(before, 2);
    engine::Object::Destroy(ticker);
    StepSeconds(1);
    EXPECT_EQ(Ticker::ticks, before);
}

TEST_F(TimerConnectionTest, AOneShotThatFiredHasEndedAndAResetBeforeItCancelsIt) {
    int fired = 0;
    Timer* timer = Timer::S();
    Connection once =
        Velorn::TimerConnection(timer->Post2Scale(Velorn::Run<int>([&fired](int) { ++fired; }), 0.1f));
    Connection cancelled =
        Velorn::TimerConnection(timer->Post2Scale(Velorn::Run<int>([&fired](int) { fired += 10; }), 0.1f));
    EXPECT_TRUE(once.Connected());
    cancelled.Reset();
    StepSeconds(0.3f);
    // The two callbacks add 1 and 10: a result of 11 would mean the cancelled timer fired too.
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(once.Connected());
    EXPECT_FALSE(Velorn::TimerConnection(-1).Connected()) << "a refused post connects nothing";
}

TEST_F(TimerConnectionTest, AConnectionOutlivingTheTimerServiceDoesNothing) {
    Connection outliving = Velorn::TimerConnection(Timer::S()->Post2Scale(Velorn::Run<int>([](int) {}), 5));
    // The step lets the destruction take effect. After it the connection is both queried and
    // reset, and neither may reach for the destroyed timer.
    engine::Object::Destroy(Timer::S()->gameObject());
    Step();
    EXPECT_FALSE(outliving.Connected());
    outliving.Reset();
}
