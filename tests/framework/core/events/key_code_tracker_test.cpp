/*
 * Drives the back key through a tracker and checks when the application is asked to quit. A press
 * first goes out as a BackKeyDown event, which the fixture's listener counts and may mark as
 * processed. A press nobody takes arms the tracker and shows the hint, or requests the quit when
 * an earlier one is still pending within two seconds of real time. The tests step a simulated
 * clock between presses, so the gaps are chosen numbers rather than waits.
 */
#include "framework/core/events/key_code_tracker.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

// The owner of a tracker, stepping it late in every frame as the input module does.
class TrackerOwner : public engine::Component {
  public:
    KeyCodeTracker tracker;

  protected:
    void LateUpdate() override { tracker.LateUpdate(); }
};

class KeyCodeTrackerTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        tracker.SetDefaultProcessListener(Velorn::Run<>([this] { ++hints; }));
        EventSystem::S()->Register(EngineEventID::BackKeyDown,
                                   OnEvent([this](int, const engine::ObjectArray& p) {
                                       ++sent;
                                       // The info is shared with the tracker that sent the event,
                                       // so calling Process here is how a panel tells it that the
                                       // press was taken.
                                       auto* info = engine::ArgAs<std::shared_ptr<KeyCodeEventInfo>>(p, 0);
                                       ASSERT_NE(info, nullptr);
                                       EXPECT_FALSE((*info)->IsProcess());
                                       if (panelTakesIt) (*info)->Process();
                                   }));
    }
    // Presses separated by the given real times.
    void Presses(std::initializer_list<float> gaps) {
        tracker.ProcessKeyDown();
        // Gaps lie between presses, so n gaps make n + 1 presses: {0.5f} gives two.
        for (float gap : gaps) {
            StepSeconds(gap, gap);
            tracker.ProcessKeyDown();
        }
    }
    static bool Quit() { return engine::Application::quitRequested(); }

    KeyCodeTracker tracker;
    int hints = 0;
    int sent = 0;
    bool panelTakesIt = false;
};

}  // namespace

TEST_F(KeyCodeTrackerTest, APressAPanelTakesArmsNothing) {
    panelTakesIt = true;
    Presses({0.5f});
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(hints, 0);
    EXPECT_FALSE(tracker.isArmed());
    EXPECT_FALSE(Quit());
}

TEST_F(KeyCodeTrackerTest, ATakenPressLeavesAPendingPressPending) {
    tracker.ProcessKeyDown();
    panelTakesIt = true;
    StepSeconds(0.5f, 0.5f);
    tracker.ProcessKeyDown();
    EXPECT_TRUE(tracker.isArmed());
    panelTakesIt = false;
    StepSeconds(0.5f, 0.5f);
    // The taken press neither cleared nor completed the pending one. This press comes 0.5 + 0.5 =
    // 1 second after the first, still inside the window, so it quits.
    tracker.ProcessKeyDown();
    EXPECT_TRUE(Quit());
}

TEST_F(KeyCodeTrackerTest, ASecondUntakenPressWithinTwoSecondsQuits) {
    Presses({1.0f});
    EXPECT_EQ(hints, 1);
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(tracker.isArmed());
}

TEST_F(KeyCodeTrackerTest, ALateSecondPressOnlyDisarmsAndTheNextArmsAgain) {
    Presses({4.0f});
    EXPECT_FALSE(Quit());
    EXPECT_FALSE(tracker.isArmed());
    // The late press is used up by disarming and shows no hint. It takes a third press to arm
    // again, which brings the second hint.
    EXPECT_EQ(hints, 1);
    StepSeconds(1.0f, 1.0f);
    tracker.ProcessKeyDown();
    EXPECT_EQ(hints, 2);
    EXPECT_TRUE(tracker.isArmed());
    EXPECT_FALSE(Quit());
}

// The window is two seconds of real time, wherever the presses fall within the clock's seconds.
TEST_F(KeyCodeTrackerTest, TheWindowIsTwoSecondsOfRealTime) {
    // The limit itself counts: a gap of 2.0 quits and 2.05 does not. The gap of 2.9 would pass as
    // two if times were cut to whole seconds.
    struct Case {
        float before, gap;
        bool quits;
    } cases[] = {
        {0.0f, 2.0f, true},  {0.0f, 2.05f, false}, {0.95f, 1.1f, true},
        {0.0f, 2.9f, false}, {0.9f, 2.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.gap);
        // The quit request is static state of the application, so without a reset the first case's
        // quit would still be seen by the later ones.
        testing_support::ResetEverything();
        KeyCodeTracker fresh;
        if (c.before > 0) StepSeconds(c.before, c.before);
        fresh.ProcessKeyDown();
        StepSeconds(c.gap, c.gap);
        fresh.ProcessKeyDown();
        EXPECT_EQ(Quit(), c.quits);
    }
}

TEST_F(KeyCodeTrackerTest, PausedGameTimeDoesNotStretchTheWindow) {
    // With game time stopped, a window measured on it would see no gap at all and quit. Measured
    // in real time, 2.5 seconds is too late.
    engine::Time::timeScale(0);
    Presses({2.5f});
    EXPECT_FALSE(Quit());
}

TEST_F(KeyCodeTrackerTest, TheEscapeKeyOfAFrameIsOnePress) {
    auto* owner = engine::GameObject::Create("input")->AddComponent<TrackerOwner>();
    // The owner holds its own tracker, so it needs its own hint listener. The BackKeyDown listener
    // from SetUp serves both trackers.
    owner->tracker.SetDefaultProcessListener(Velorn::Run<>([this] { ++hints; }));
    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    // Running three frames shows that one key press is not read again in the later ones; a repeat
    // would raise sent above 1.
    StepFrames(3);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(hints, 1);
    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_EQ(sent, 2);
    EXPECT_TRUE(Quit());
}
