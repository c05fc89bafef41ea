// Closing a panel by a tap outside it, once the mask's delay has passed.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "game/shell/dormant/global/close_panel_mask.h"
#include "support/panel_fixture.h"

using engine::Vector2;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

constexpr int kMaskedPanel = 81;
// This is the middle of a 750 x 1334 screen, on the 200 x 200 bubble. kOutside keeps the same x
// but lies 433 away in y, well past the bubble's half height of 100.
const Vector2 kInside{375, 667};
const Vector2 kOutside{375, 1100};

class ClosePanelMaskTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        Velorn::UIDataTable::AddPanelData(kMaskedPanel, nullptr, "Tips/MaskedPanel", true, 0);
        // The template's path is the panel row's path with "UI/Panels/" in front, so the two
        // strings have to change together.
        engine::Resources::RegisterTemplate("UI/Panels/Tips/MaskedPanel", [](engine::GameObject* root) {
            Velorn::UITemplates::MakePanelRoot(root);
            root->AddComponent<TestPanel>();
            ui_test::MakeImage("Bubble", root, {200, 200});
            root->AddComponent<ClosePanelMask>();
        });
    }
    // Two frames pass before the panel is looked up. The result is null if it did not open.
    ClosePanelMask* OpenMasked() {
        Mgr()->OpenPanel(kMaskedPanel);
        StepFrames(2);
        Velorn::AbstractPanel* panel = Mgr()->FindPanel(kMaskedPanel);
        return panel ? panel->GetComponent<ClosePanelMask>() : nullptr;
    }
    // Press and release fall in different frames, and two more frames let a closing take effect
    // before the test looks.
    static void Tap(Vector2 at) {
        engine::Input::SimulateTouchDown(0, at);
        Step();
        engine::Input::SimulateTouchUp(0, at);
        StepFrames(2);
    }
    static bool IsOpen() { return Mgr()->FindPanel(kMaskedPanel) != nullptr; }
};

TEST_F(ClosePanelMaskTest, ATapOutsideWithinTheFirstSecondIsIgnoredAndOneAfterItClosesThePanel) {
    ClosePanelMask* mask = OpenMasked();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->m_Panel.get(), Mgr()->FindPanel(kMaskedPanel)) << "the panel on its own object";
    StepSeconds(0.8f);
    Tap(kOutside);
    EXPECT_TRUE(IsOpen());
    // The two waits add up to the default delay of one second, and the frames spent on opening and
    // tapping take it past that. The early tap is not remembered: the panel is still open until a
    // new tap lands outside.
    StepSeconds(0.2f);
    Tap(kInside);
    EXPECT_TRUE(IsOpen()) << "on the bubble";
    Tap(kOutside);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ClosePanelMaskTest, APanelAboveKeepsItOpenAndAListenerRunsInsteadOfTheClosing) {
    ClosePanelMask* mask = OpenMasked();
    // The delay is already over here, so only the panel opened above can be what holds the closing
    // back.
    StepSeconds(1.2f);
    Open(TestUI::PanelB);
    StepFrames(2);
    Tap(kOutside);
    EXPECT_TRUE(IsOpen()) << "another panel lies above";
    Mgr()->ClosePanelAsUIID(TestUI::PanelB);
    StepFrames(2);
    int heard = 0;
    mask->SetOnClickEmptyListener(Velorn::Run<>([&] { ++heard; }));
    Tap(kOutside);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(ClosePanelMaskTest, ALongerDelayIsWaitedOutInGameTime) {
    ClosePanelMask* mask = OpenMasked();
    // The delay is changed after the panel has opened and still counts. With the default of one
    // second, the tap at 2.5 s would have closed it.
    mask->m_Delay = 3;
    StepSeconds(2.5f);
    Tap(kOutside);
    EXPECT_TRUE(IsOpen());
    // The waits now total 3.1 s, just past the new delay.
    StepSeconds(0.6f);
    Tap(kOutside);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
