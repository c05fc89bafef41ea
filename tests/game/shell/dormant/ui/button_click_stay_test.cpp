#include "game/shell/dormant/ui/button_click_stay.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using Halvane::Game::ButtonClickStay;

namespace {

// Frames a hair longer than 0.05 s, so that every wait of the repeat ends exactly on a frame:
// 0.70, 0.45, 0.20 and 0.10 s are 14, 9, 4 and 2 frames.
constexpr float kFrame = 0.0501f;

class ButtonClickStayTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Image* image = ui_test::MakeImage("Plus", ui_test::MakeCanvas()->gameObject(), {100, 100});
        button = image->gameObject()->AddComponent<engine::Button>();
        stay = image->gameObject()->AddComponent<ButtonClickStay>();
        stay->clickAction = [this] { actions.push_back(engine::Time::time() - pressedAt); };
        Step(kFrame);
    }
    // The press takes effect in the frame stepped here.
    void Press() {
        engine::Input::SimulateTouchDown(0, ui_test::Screen({0, 0}));
        pressedAt = engine::Time::time() + kFrame;
        Step(kFrame);
    }
    // A release frame so short that it runs no repeat of its own.
    void Release() {
        engine::Input::SimulateTouchUp(0, ui_test::Screen({0, 0}));
        Step(0.0001f);
    }
    // Actions of one press held for that many frames after the press.
    size_t Hold(int frames) {
        actions.clear();
        Press();
        StepFrames(frames, kFrame);
        Release();
        return actions.size();
    }

    engine::Button* button = nullptr;
    ButtonClickStay* stay = nullptr;
    float pressedAt = 0;
    std::vector<float> actions;
};

TEST_F(ButtonClickStayTest, HeldLongerTheActionRepeatsFasterAndFaster) {
    // Actions at 0, 0.70, 1.15, 1.35, 1.45, 1.55 s (frames 0, 14, 23, 27, 29, 31) after the press:
    // each boundary from both sides.
    struct Case {
        int heldFrames;
        size_t actions;
    };
    for (const Case& c : {Case{6, 1}, Case{13, 1}, Case{14, 2}, Case{22, 2}, Case{23, 3}, Case{26, 3},
                          Case{27, 4}, Case{28, 4}, Case{29, 5}, Case{30, 5}, Case{31, 6}, Case{41, 11}}) {
        SCOPED_TRACE(c.heldFrames);
        EXPECT_EQ(Hold(c.heldFrames), c.actions);
        EXPECT_FALSE(stay->click);
        EXPECT_FLOAT_EQ(stay->interval, 0.95f);
    }
    Hold(30);  // 1.5 s
    const float expected[] = {0, 0.70f, 1.15f, 1.35f, 1.45f};
    ASSERT_EQ(actions.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(actions[i], expected[i], 0.01f) << i;
}

TEST_F(ButtonClickStayTest, PressingAgainRightAfterAReleaseStartsOneFreshRepeat) {
    Hold(16);
    Step(kFrame);  // pressed again 0.05 s after the release
    actions.clear();
    Press();
    StepFrames(13, kFrame);
    EXPECT_EQ(actions.size(), 1u);
    Step(kFrame);
    EXPECT_EQ(actions.size(), 2u);
    // The next one waits 0.45 s; the old repeat, had it gone on, would have come in between.
    StepFrames(8, kFrame);
    EXPECT_EQ(actions.size(), 2u);
    Release();
}

TEST_F(ButtonClickStayTest, ANonInteractableButtonDoesNothingAndOneThatBecomesSoStops) {
    button->interactable(false);
    EXPECT_EQ(Hold(20), 0u);
    EXPECT_FALSE(stay->click);
    button->interactable(true);
    actions.clear();
    Press();
    StepSeconds(0.2f, kFrame);
    button->interactable(false);
    StepSeconds(1.5f, kFrame);
    EXPECT_EQ(actions.size(), 1u);
    Release();
}

TEST_F(ButtonClickStayTest, WithTheGameClockPausedOnlyTheFirstActionRuns) {
    engine::Time::timeScale(0);
    actions.clear();
    Press();
    StepSeconds(2.0f, kFrame);
    EXPECT_EQ(actions.size(), 1u);
    engine::Time::timeScale(1);
    StepFrames(14, kFrame);
    EXPECT_EQ(actions.size(), 2u);
    Release();
}

TEST_F(ButtonClickStayTest, AnActionThatDestroysTheButtonEndsTheRepeat) {
    stay->clickAction = [this] {
        actions.push_back(0);
        engine::Object::Destroy(stay->gameObject());
    };
    Press();
    StepSeconds(1.0f, kFrame);
    EXPECT_EQ(actions.size(), 1u);
}

}  // namespace
