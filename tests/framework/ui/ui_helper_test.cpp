// Tinting a node tree and the first-touch test against the UI.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/ui_helper.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::WorldTest;
using ui_test::Screen;

namespace {

// Gives each test its own canvas. The override has to call WorldTest::SetUp itself, because gtest
// runs only the most derived SetUp.
class UIHelperTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

// Both calls overwrite the colour, alpha included, and remember nothing: the red image and the
// fully transparent one both end up white, not in their first colours.
TEST_F(UIHelperTest, GreyThenNormalLeavesEveryImageAndTextOfTheTreeWhite) {
    Image* top = ui_test::MakeImage("Top", canvas->gameObject(), {100, 100});
    top->color = Color::red();
    GameObject* hidden = ui_test::MakeRect("Hidden", top->gameObject(), {50, 50})->gameObject();
    // Everything below this inactive node must still be reached, so the walk cannot skip inactive
    // children.
    hidden->SetActive(false);
    Text* label = hidden->AddComponent<Text>();
    label->color = {0.1f, 0.2f, 0.3f, 0.4f};
    Image* deep = ui_test::MakeImage("Deep", hidden, {10, 10});
    deep->color = Color::clear();
    // A second graphic on the same object, which would be missed if the walk stopped at the first
    // one it found there.
    Text* both = deep->gameObject()->AddComponent<Text>();

    UIHelper::SetUINodeGrey(top->gameObject());
    for (Graphic* g : std::vector<Graphic*>{top, label, deep, both})
        EXPECT_TRUE(g->color == Color(0.5f, 0.5f, 0.5f, 1)) << g->name();
    UIHelper::SetUINodeNormal(top->gameObject());
    for (Graphic* g : std::vector<Graphic*>{top, label, deep, both})
        EXPECT_TRUE(g->color == Color::white()) << g->name();
    // A null root is accepted; the check is that the call returns.
    UIHelper::SetUINodeColor(nullptr, Color::red());
}

TEST_F(UIHelperTest, OnlyTheFirstTouchIsTestedAgainstTheUI) {
    // The image spans x from -250 to -150, so a touch at -200 is on it and one at 200 is not.
    ui_test::MakeImage("Button", canvas->gameObject(), {100, 100}, {-200, 0});
    EXPECT_FALSE(UIHelper::IsPointOverUI()) << "no touch";
    Input::SimulateMouseMove(Screen({-200, 0}));
    Step();
    EXPECT_FALSE(UIHelper::IsPointOverUIMobile()) << "a mouse over the image is not a touch";

    Input::SimulateTouchDown(0, Screen({-200, 0}));
    Step();
    EXPECT_TRUE(UIHelper::IsPointOverUIMobile());
    Input::SimulateTouchDown(1, Screen({200, 0}));
    Step();
    EXPECT_TRUE(UIHelper::IsPointOverUI()) << "the second finger is off the image, the first still on it";
    Input::SimulateTouchUp(0, Screen({-200, 0}));
    Input::SimulateTouchUp(1, Screen({200, 0}));
    // Both fingers are gone before the next one goes down, so finger 2 is now the first touch and
    // its place alone decides the answer.
    StepFrames(2);
    Input::SimulateTouchDown(2, Screen({200, 0}));
    Step();
    EXPECT_FALSE(UIHelper::IsPointOverUIMobile());
}
