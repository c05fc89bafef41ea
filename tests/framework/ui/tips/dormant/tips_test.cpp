// Tapping outside: the white list and raycasters of TipsBehaviour, and TipsPanel closing its
// panel only when the tap is its own to take.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ui_element_animation.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/tips/dormant/tips_panel.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::TestAnimPanel;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

constexpr int kTipPanel = 71;
// Ids for panels registered by the fixture; the caching test below adds 73, so a new panel needs
// another number.
constexpr int kAnimTipPanel = 72;
// The bubble covers 200 x 200 around the screen's centre; nothing else of the panel takes a hit.
const Vector2 kInside{375, 667};
// The bubble spans y 567 to 767, so 1000 lies well above it.
const Vector2 kOutside{375, 1000};

// Panel is the panel class placed on the root next to TipsPanel, which lets the plain and the
// animated panel share one layout. The Image is what makes the bubble hittable.
template <class Panel>
void BuildTipPanel(GameObject* root) {
    UITemplates::MakePanelRoot(root);
    root->AddComponent<Panel>();
    GameObject* bubble = GameObject::CreateWith<RectTransform>("Bubble", root);
    AsRectTransform(bubble)->sizeDelta({200, 200});
    bubble->AddComponent<Image>();
    root->AddComponent<TipsPanel>();
}

class TipsPanelTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The table's name and the template's path must match: "Tips/TipPanel" is looked up as
        // "UI/Panels/Tips/TipPanel".
        UIDataTable::AddPanelData(kTipPanel, nullptr, "Tips/TipPanel", true, 0);
        Resources::RegisterTemplate("UI/Panels/Tips/TipPanel", BuildTipPanel<TestPanel>);
        UIDataTable::AddPanelData(kAnimTipPanel, nullptr, "Tips/AnimTipPanel", true, 0);
        Resources::RegisterTemplate("UI/Panels/Tips/AnimTipPanel", [](GameObject* root) {
            BuildTipPanel<TestAnimPanel>(root);
            // This name comes back in the hide request that the animated test searches for.
            root->AddComponent<UIElementAnimation>()->elementName = "AnimTipPanel";
            root->GetComponent<TipsPanel>()->m_UseAnimHide = true;
        });
    }
    // Two frames pass so that a following tap does not fall in the frame of the opening, in which
    // taps are ignored. The result is null if the panel did not open.
    AbstractPanel* OpenTip(int id = kTipPanel) {
        Mgr()->OpenPanel(id);
        StepFrames(2);
        return Mgr()->FindPanel(id);
    }
    static TipsPanel* Tips(AbstractPanel* panel) { return panel->GetComponent<TipsPanel>(); }
    // A press at `from` and, a frame later, a release at `to`.
    static void Tap(Vector2 from, Vector2 to) {
        // Press and release fall in different frames and may differ in position, so the start and
        // the end of a tap can be tested apart. The two frames afterwards let a closing finish.
        Input::SimulateTouchDown(0, from);
        Step();
        Input::SimulateTouchMove(0, to);
        Input::SimulateTouchUp(0, to);
        StepFrames(2);
    }
    static bool IsOpen(int id) { return Mgr()->FindPanel(id) != nullptr; }
};

}  // namespace

TEST_F(TipsPanelTest, ATapThatStartsAndEndsOutsideClosesThePanelAndOneTouchingTheBubbleDoesNot) {
    AbstractPanel* panel = OpenTip();
    ASSERT_NE(panel, nullptr);
    Tap(kInside, kOutside);
    EXPECT_TRUE(IsOpen(kTipPanel)) << "pressed on the bubble";
    Tap(kOutside, kInside);
    EXPECT_TRUE(IsOpen(kTipPanel)) << "released on the bubble";
    Tap(kInside, kInside);
    EXPECT_TRUE(IsOpen(kTipPanel));
    // Press and release are far apart here, yet the tap counts because neither touches the bubble.
    Tap(kOutside, {100, 100});
    EXPECT_FALSE(IsOpen(kTipPanel));
}

TEST_F(TipsPanelTest, APanelUnderAnotherIgnoresTheTapUnlessOnlyTheTopIsNotRequired) {
    AbstractPanel* panel = OpenTip();
    // PanelA is opened later and so lies on top, which is enough to make the tip ignore the first
    // tap.
    Open(TestUI::PanelA);
    StepFrames(2);
    Tap(kOutside, kOutside);
    EXPECT_TRUE(IsOpen(kTipPanel));
    Tips(panel)->m_CheckOnlyTop = false;
    Tap(kOutside, kOutside);
    EXPECT_FALSE(IsOpen(kTipPanel));
}

TEST_F(TipsPanelTest, APanelOpenedInTheFrameOfTheTapStaysOpen) {
    Input::SimulateTouchDown(0, kOutside);
    Step();
    // The press comes before the panel exists and the release after it was opened. Without the
    // frame check, the tap that opened a tip could close it again at once.
    Mgr()->OpenPanel(kTipPanel);
    Input::SimulateTouchUp(0, kOutside);
    StepFrames(3);
    EXPECT_TRUE(IsOpen(kTipPanel));
    Input::SimulateTouchDown(0, kOutside);
    // A re-sort marks the panel with the current frame just as opening does, and that mark is what
    // this part checks.
    Mgr()->SetPanelSortingOrderDirty();
    Input::SimulateTouchUp(0, kOutside);
    Step();
    EXPECT_EQ(Tips(Mgr()->FindPanel(kTipPanel))->panelEventFrame(), Time::frameCount());
}

TEST_F(TipsPanelTest, NothingHappensInTheFrameOfAPanelReSort) {
    AbstractPanel* panel = OpenTip();
    Mgr()->SetPanelSortingOrderDirty();
    // The re-sort happens during this step, so the direct call that follows falls in the same
    // frame and is ignored. After one more step the same call closes the panel.
    Step();
    Tips(panel)->OnClickEmptyArea();
    EXPECT_TRUE(IsOpen(kTipPanel));
    Step();
    Tips(panel)->OnClickEmptyArea();
    StepFrames(2);
    EXPECT_FALSE(IsOpen(kTipPanel));
}

TEST_F(TipsPanelTest, AListenerRunsInsteadOfTheClosing) {
    AbstractPanel* panel = OpenTip();
    int calls = 0;
    // With a listener set, closing becomes the listener's own business, so the panel stays open.
    Tips(panel)->SetOnClickEmptyListener([&calls] { ++calls; });
    Tap(kOutside, kOutside);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsOpen(kTipPanel));
}

TEST_F(TipsPanelTest, TheAnimatedHideHidesThePanelsElementAndLeavesItOpen) {
    AbstractPanel* panel = OpenTip(kAnimTipPanel);
    ASSERT_NE(panel, nullptr);
    Tap(kOutside, kOutside);
    // With m_UseAnimHide set, the tap only asks for the hide animation; nothing in this path
    // closes the panel.
    const auto& requests = UIElementAnimation::requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "hide AnimTipPanel"), requests.end());
    EXPECT_TRUE(IsOpen(kAnimTipPanel));
}

TEST_F(TipsPanelTest, TapsAreWatchedOnlyWhileThePanelIsOpen) {
    // The final 1, unlike the 0 of the other panels, keeps the closed panel cached. Opening it
    // again therefore returns the same object, and TipsPanel has to switch itself off and on with
    // it.
    UIDataTable::AddPanelData(73, nullptr, "Tips/CachedTipPanel", true, 1);
    Resources::RegisterTemplate("UI/Panels/Tips/CachedTipPanel", BuildTipPanel<TestPanel>);
    AbstractPanel* panel = OpenTip(73);
    TipsPanel* tips = Tips(panel);
    EXPECT_TRUE(tips->enabled());
    Mgr()->ClosePanel(panel);
    StepFrames(2);
    EXPECT_FALSE(tips->enabled()) << "cached, closed";
    EXPECT_EQ(OpenTip(73), panel);
    EXPECT_TRUE(tips->enabled());
}

TEST_F(TipsPanelTest, ANodeOfAnotherCanvasOnTheWhiteListIsTestedThroughItsRaycaster) {
    AbstractPanel* panel = OpenTip();
    TipsPanel* tips = Tips(panel);
    // The extra node sits on a canvas of its own, so a test against the tip's canvas alone would
    // miss it.
    Canvas* overlay = ui_test::MakeCanvas("Overlay", 5);
    GameObject* extra =
        ui_test::MakeImage("Extra", overlay->gameObject(), {100, 100}, {0, 333})->gameObject();
    // Null entries and a node added twice must do no harm to the taps that follow.
    tips->AddWhiteObject(nullptr, true);
    tips->AddGraphicRaycaster(nullptr);
    tips->AddWhiteObject(extra, true);
    tips->AddWhiteObject(extra, true);
    // Converts the node's canvas position to screen coordinates, because taps are given in those.
    Vector2 onExtra = ui_test::Screen({0, 333});
    Tap(onExtra, onExtra);
    EXPECT_TRUE(IsOpen(kTipPanel)) << "on the white-listed node";
    // The white list still had the node when it was destroyed. The tap at the same spot must pass
    // over the dead entry and close the panel.
    Object::Destroy(extra);
    Step();
    Tap(onExtra, onExtra);
    EXPECT_FALSE(IsOpen(kTipPanel)) << "the node is gone";
}
