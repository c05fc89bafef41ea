/*
 * Drives the inputter with simulated keys and compares a journal of its callbacks, each marked
 * with a frame number. Frame() steps the world, raises the number and then polls, so a key
 * simulated beforehand is seen in that same frame and the first poll is number 1. A callback
 * reaches the journal through Note(), which makes the closure that is registered.
 */
#include "framework/features/keyboard_inputter.h"

#include "support/world_fixture.h"

namespace {

using namespace Velorn;
using engine::Input;
using engine::KeyCode;

// Polls the inputter once after every frame, as its owner's late update does, and keeps a journal
// of every callback with the frame it came in.
class KeyboardInputterTest : public testing_support::WorldTest {
  protected:
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Step();
            ++m_Frame;
            inputter.LateUpdate();
        }
    }
    Velorn::Run<> Note(const std::string& what) {
        // The frame number is read when the callback runs, not when Note() is called. The text is
        // captured by value because the closure outlives the call.
        return [this, what] { journal.push_back(what + "@" + std::to_string(m_Frame)); };
    }

    KeyboardInputter inputter;
    std::vector<std::string> journal;

  private:
    int m_Frame = 0;
};

TEST_F(KeyboardInputterTest, APressBeginsGoesOnWhileHeldAndEndsOnTheFirstFrameReleased) {
    inputter.RegisterKeyCodeMonitor(KeyCode::A, Note("begin"), Note("end"), Note("held"));
    Input::SimulateKeyDown(KeyCode::A);
    Frame(3);
    Input::SimulateKeyUp(KeyCode::A);
    Frame(2);
    // No frame gives two calls: the first one has begin without held, and the release has end
    // instead of held.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "held@2", "held@3", "end@4"}));
}

TEST_F(KeyboardInputterTest, AnEndOnlyMonitorFiresOncePerRelease) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F1, nullptr, Note("F1"), nullptr);
    for (int press = 0; press < 2; ++press) {
        Input::SimulateKeyPress(KeyCode::F1);
        Frame(3);
    }
    // Each round lasts three frames, starting at 1 and 4. The key goes down in the first and up in
    // the next, which gives 2 and 5.
    EXPECT_EQ(journal, (std::vector<std::string>{"F1@2", "F1@5"}));
}

TEST_F(KeyboardInputterTest, TheMonitorRegisteredLaterRunsFirstAndTheSameKeyTwiceGivesTwoMonitors) {
    inputter.RegisterKeyCodeMonitor(KeyCode::B, Note("first"), nullptr, nullptr);
    inputter.RegisterKeyCodeMonitor(KeyCode::B, Note("second"), nullptr, nullptr);
    Input::SimulateKeyDown(KeyCode::B);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"second@1", "first@1"}));
}

TEST_F(KeyboardInputterTest, AfterReleaseNothingIsPolledUntilANewRegistration) {
    inputter.RegisterKeyCodeMonitor(KeyCode::C, Note("old"), nullptr, nullptr);
    inputter.Release();
    EXPECT_EQ(inputter.monitors(), nullptr);
    Input::SimulateKeyDown(KeyCode::C);
    Frame();
    EXPECT_TRUE(journal.empty());
    inputter.RegisterKeyCodeMonitor(KeyCode::C, Note("new"), nullptr, nullptr);
    Frame();
    // The key has been down since frame 1, yet the new monitor begins in frame 2: it goes by the
    // held key and its own state, not by the moment of the press.
    EXPECT_EQ(journal, std::vector<std::string>{"new@2"});
    EXPECT_EQ(inputter.monitors()->size(), 1u);
}

TEST_F(KeyboardInputterTest, DisablingFreezesEveryMonitorWhereItIs) {
    inputter.RegisterKeyCodeMonitor(KeyCode::D, Note("beginD"), Note("endD"), Note("heldD"));
    inputter.RegisterKeyCodeMonitor(KeyCode::E, Note("beginE"), Note("endE"), Note("heldE"));
    Input::SimulateKeyDown(KeyCode::D);
    Input::SimulateKeyDown(KeyCode::E);
    Frame();
    inputter.isEnabled(false);
    Input::SimulateKeyUp(KeyCode::D);
    Frame(3);
    // Frames 2 to 4 are not polled, so they bring neither a held call for E nor an end for D. D's
    // end is only delayed until frame 5, the first poll after enabling.
    EXPECT_EQ(journal, (std::vector<std::string>{"beginE@1", "beginD@1"}));
    inputter.isEnabled(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"beginE@1", "beginD@1", "heldE@5", "endD@5"}));
}

TEST_F(KeyboardInputterTest, ACallbackThatReleasesTheInputterEndsThePollOfTheOldList) {
    inputter.RegisterKeyCodeMonitor(KeyCode::F, Note("older"), nullptr, nullptr);
    inputter.RegisterKeyCodeMonitor(
        KeyCode::F,
        [this] {
            journal.push_back("release");
            inputter.Release();
            // Goes into a new list that the running poll does not reach, so it begins in frame 2.
            // The older monitor, next in turn, is never called. The closure still uses its
            // captured this after Release(), so the inputter must keep a running callback alive
            // until it returns.
            inputter.RegisterKeyCodeMonitor(KeyCode::F, Note("added"), nullptr, nullptr);
        },
        nullptr, nullptr);
    Input::SimulateKeyDown(KeyCode::F);
    Frame(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"release", "added@2"}));
}

}  // namespace
