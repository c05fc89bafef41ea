#include "framework/features/keyboard_inputter.h"

#include "engine/input/input.h"
#include "support/world_fixture.h"

using engine::Input;
using engine::KeyCode;
using Velorn::KeyboardInputter;
using Callback = Velorn::Run<>;

namespace {

class KeyboardInputterTest : public testing_support::WorldTest {
  protected:
    // One frame with the inputter polled after it, as its owner's late update does.
    void Frame() {
        Step();
        inputter.LateUpdate();
    }
    Callback Note(const std::string& what) {
        return Callback([this, what] { calls.push_back(what); });
    }

    KeyboardInputter inputter;
    std::vector<std::string> calls;
};

TEST_F(KeyboardInputterTest, BeginOnTheFirstHeldFrameProcessingWhileHeldEndOnTheFirstFrameAfter) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F1, Note("begin"), Note("end"), Note("press"));
    Input::SimulateKeyDown(KeyCode::F1);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "press", "press"}));
    Input::SimulateKeyUp(KeyCode::F1);
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "press", "press", "end"}));
}

TEST_F(KeyboardInputterTest, AMonitorWithOnlyAnEndCallbackFiresOncePerRelease) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F2, nullptr, Note("end"), nullptr);
    for (int press = 0; press < 2; ++press) {
        Input::SimulateKeyPress(KeyCode::F2);
        Frame();
        EXPECT_EQ(calls.size(), static_cast<size_t>(press)) << "not while the key is down";
        Frame();
        EXPECT_EQ(calls.size(), static_cast<size_t>(press + 1));
        Frame();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"end", "end"}));
}

TEST_F(KeyboardInputterTest, TheMonitorRegisteredLaterRunsFirstAndTheSameKeyTwiceGivesTwoMonitors) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F3, Note("first"), nullptr, nullptr);
    inputter.RegisterKeyCodeMonitor(KeyCode::F3, Note("second"), nullptr, nullptr);
    Input::SimulateKeyDown(KeyCode::F3);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(KeyboardInputterTest, AfterReleaseNothingIsPolledUntilANewMonitorIsRegistered) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F4, Note("old"), nullptr, nullptr);
    inputter.Release();
    Input::SimulateKeyDown(KeyCode::F4);
    Frame();
    EXPECT_TRUE(calls.empty());
    inputter.RegisterKeyCodeMonitor(KeyCode::F4, Note("new"), nullptr, nullptr);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(KeyboardInputterTest, DisablingFreezesTheMonitorsAndAReleaseMeanwhileEndsAfterReEnabling) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F1, Note("begin"), Note("end"), Note("press"));
    Input::SimulateKeyDown(KeyCode::F1);
    Frame();
    inputter.isEnabled(false);
    Input::SimulateKeyUp(KeyCode::F1);
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
    inputter.isEnabled(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(KeyboardInputterTest, ACallbackThatReleasesTheListEndsTheWalk) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F1, Note("first"), nullptr, nullptr);
    inputter.RegisterKeyCodeMonitor(KeyCode::F1, Callback([this] {
                                        calls.push_back("releasing");
                                        inputter.Release();
                                        inputter.RegisterKeyCodeMonitor(KeyCode::F1, Note("added"), nullptr,
                                                                        nullptr);
                                    }),
                                    nullptr, nullptr);
    Input::SimulateKeyDown(KeyCode::F1);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"releasing"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"releasing", "added"}));
}

}  // namespace
