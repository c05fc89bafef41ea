/*
 * Drives buttons, toggles, sliders and scroll views with simulated touches on a canvas and checks
 * their state and the notices they send. Touches are queued on the input, so a frame has to run
 * before a widget reacts to them. Values set directly on a widget can be read back at once, while
 * a scroll view reports its change in the next frame. Listeners append to a list or counter, which
 * lets the tests check the order and number of notices as well as the final state.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;
using ui_test::MakeImage;
using ui_test::Screen;

namespace {

class WidgetsTest : public WorldTest {
  protected:
    // The base set-up runs first, so that the canvas is created in the world prepared for this
    // test.
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    // Presses and releases at one point before a frame runs, then steps two frames so that the
    // click has been handled when the caller checks it.
    void Tap(Vector2 at) {
        Input::SimulateTouchDown(0, at);
        Input::SimulateTouchUp(0, at);
        StepFrames(2);
    }
    // Toggles are 100 wide, so centres at -200 and 200 keep them apart and a tap hits one of them.
    Toggle* MakeToggle(const std::string& name, Vector2 center, ToggleGroup* group) {
        Image* img = MakeImage(name, canvas->gameObject(), {100, 100}, center);
        auto* t = img->gameObject()->AddComponent<Toggle>();
        t->group(group);
        return t;
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(WidgetsTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Image* img = MakeImage("Button", canvas->gameObject(), {100, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "a group above says no";
    // The group is switched back on first, so that the button's own flag is the one thing left to
    // stop the third tap.
    group->interactable = true;
    button->interactable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AToggleGroupKeepsOneToggleOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    Toggle* b = MakeToggle("B", {200, 0}, group);
    std::vector<std::string> changes;
    a->onValueChanged += [&](bool on) { changes.push_back(std::string("A ") + (on ? "on" : "off")); };
    b->onValueChanged += [&](bool on) { changes.push_back(std::string("B ") + (on ? "on" : "off")); };
    Tap(Screen({-200, 0}));
    Tap(Screen({200, 0}));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    Tap(Screen({200, 0}));
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    // The toggle that goes off reports before the one that comes on, and tapping B while it must
    // stay on sends nothing. The list is compared before switching off is allowed, so it holds no
    // "B off".
    EXPECT_EQ(changes, (std::vector<std::string>{"A on", "A off", "B on"}));
    group->allowSwitchOff = true;
    Tap(Screen({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, ASliderClampsRoundsAndFollowsAPress) {
    Image* img = MakeImage("Slider", canvas->gameObject(), {200, 40});
    auto* s = img->gameObject()->AddComponent<Slider>();
    RectTransform* fill = ui_test::MakeRect("Fill", img->gameObject(), {0, 0});
    s->fillRect = fill;
    std::vector<float> values;
    s->onValueChanged += [&](float v) { values.push_back(v); };
    // The limit is raised before the value is set, so 12 is cut to 10. Neither this call nor the
    // later switch to whole numbers adds a notice, as the list at the end shows.
    s->maxValue(10);
    s->value(12);
    EXPECT_FLOAT_EQ(s->value(), 10);
    s->wholeNumbers(true);
    s->value(3.4f);
    EXPECT_FLOAT_EQ(s->value(), 3);
    // The slider is 200 wide around the centre, so x = 50 lies (50 + 100) / 200 = 0.75 along it,
    // or 7.5 of 10.
    Input::SimulateTouchDown(0, Screen({50, 0}));  // three quarters along
    Step();
    EXPECT_FLOAT_EQ(s->value(), 8) << "7.5 rounds to the even 8";
    // The fill follows the rounded value, 8 / 10, not the raw 0.75 of the press.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    EXPECT_EQ(values, (std::vector<float>{10, 3, 8}));
}

// The content is 900 high in a view of 300, so it can travel 600. Position 1 is the top, with the
// content at y = 0; position 0 is the bottom, at 600, and 0.5 lies at 300.
TEST_F(WidgetsTest, AScrollViewsNormalizedPositionRunsFromTheBottomUp) {
    ScrollRect* scroll = ui_test::MakeScrollView(canvas->gameObject(), {300, 300}, {300, 900});
    RectTransform* content = scroll->content.get();
    std::vector<Vector2> changes;
    scroll->onValueChanged += [&](Vector2 v) { changes.push_back(v); };
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    ASSERT_EQ(changes.size(), 1u) << "the position it starts from";
    EXPECT_FLOAT_EQ(changes[0].y, 1);
    // Setting the position moves the content at once, but the listener hears of it in the next
    // frame.
    scroll->verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_EQ(changes.size(), 1u) << "told in the late update";
    Step();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[1].y, 0);
    Step();
    EXPECT_EQ(changes.size(), 2u) << "nothing moved";
    scroll->verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
}

TEST_F(WidgetsTest, AnElasticScrollViewSpringsBackAfterADragPastItsEnd) {
    ScrollRect* scroll = ui_test::MakeScrollView(canvas->gameObject(), {300, 300}, {300, 900});
    RectTransform* content = scroll->content.get();
    scroll->horizontal = false;
    Input::SimulateTouchDown(0, Screen({0, 0}));
    Step();
    // The finger goes down 200 in ten moves, with a frame for each so that the drag is followed
    // step by step.
    for (int y = -20; y >= -200; y -= 20) {
        Input::SimulateTouchMove(0, Screen({0, static_cast<float>(y)}));
        Step();
    }
    // Read while the finger is still down; after the release the content starts to spring back.
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0) << "pulled down past the top";
    EXPECT_GT(stretched, -180) << "by less than the finger moved";
    Input::SimulateTouchUp(0, Screen({0, -200}));
    StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    // The velocity must be exactly zero, whereas the position may still be up to half a pixel off.
    EXPECT_EQ(scroll->velocity(), Vector2()) << "no inertia by default";
}
