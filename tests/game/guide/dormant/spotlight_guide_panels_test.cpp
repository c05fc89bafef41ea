// The game's spotlight guide panel: the round hole's numbers on the canvas, its shrink and breath,
// the touches it lets through, and the hand, sliding hand and arrow of each method.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/core/events/event_system.h"
#include "framework/ui/ui_data_table.h"
#include "game/guide/dormant/circle_shader_control.h"
#include "game/guide/dormant/guide_panel_templates.h"
#include "game/guide/dormant/my_guide_panel.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "support/guide_fixture.h"

using namespace Halvane::Game;

namespace {

// The game gives this panel no identifier; the test gives it one out of the game's range.
constexpr int kSpotlightPanel = 901;

class SpotlightGuidePanelTest : public guide_test::GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        RegisterGuidePanelTemplates();
        Velorn::UIDataTable::AddPanelData(kSpotlightPanel, nullptr, kMyGuidePanelName, true, 0);
    }
    // A node on the whole-screen panel holder, `size` large around `centre` (canvas units).
    static engine::RectTransform* Target(engine::Vector2 size, engine::Vector2 centre) {
        // The nodes lie on the panel holder and not in the guide panel, so they remain when the
        // panel closes and can serve several opens.
        return GameUI::Node("Target", Root()->panelRoot(), size, centre);
    }
    // Arguments go by position: target, step number, method, and for the sliding hand a start and
    // an end node. One frame is stepped before the panel is returned, and tests that measure time
    // have to count it.
    static MyGuidePanel* OpenSpotlight(const engine::ObjectArray& args) {
        Mgr()->OpenTopPanel(kSpotlightPanel, nullptr, args);
        StepFrames(1);
        return static_cast<MyGuidePanel*>(Mgr()->FindPanel(kSpotlightPanel));
    }
    // Reads the radius from the material, the value the hole is drawn with, and not from the
    // tween's own field.
    static float Slider(const CircleShaderControl& circle) { return circle._material->GetFloat("_Slider"); }
};

TEST_F(SpotlightGuidePanelTest, TheHoleIsCentredOnTheTargetShrinksOntoItAndBreathesAroundIt) {
    // The canvas is the 750 x 1334 reference screen: its corners lie at (+-375, +-667).
    struct Case {
        engine::Vector2 size, centre;
        float radius, screenRadius;
    };
    // The radius is half the target's diagonal: 60 x 80 gives 50. The opening radius reaches from
    // the target's centre to the farthest canvas corner: from (-375, 667) that is (375, -667), 750
    // across and 1334 down, about 1530 away. Any less would leave part of the screen covered from
    // the start.
    const Case cases[] = {
        {{100, 100}, {0, 0}, 70.711f, 765.18f},
        {{300, 400}, {200, -300}, 250, 1125.03f},
        {{60, 80}, {-375, 667}, 50, 1530.41f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.size.x << "x" << c.size.y << " at " << c.centre.x
                                        << "," << c.centre.y);
        MyGuidePanel* panel = OpenSpotlight({Target(c.size, c.centre), 5, GuideMethod::Method1});
        ASSERT_TRUE(panel && panel->m_CircleShaderControl);
        CircleShaderControl& circle = *panel->m_CircleShaderControl;
        EXPECT_TRUE(circle.IsGuide);
        EXPECT_NEAR(circle._radius, c.radius, 0.01f);
        const engine::Vector4 centre = circle._material->GetVector("_Center");
        EXPECT_NEAR(centre.x, c.centre.x, 0.01f);
        EXPECT_NEAR(centre.y, c.centre.y, 0.01f);
        EXPECT_EQ(centre.z, 0);
        EXPECT_NEAR(Slider(circle), c.screenRadius, 0.05f) << "the hole opens over the whole screen";

        StepSeconds(0.5f);
        EXPECT_NEAR(Slider(circle), c.radius, 0.5f) << "shrunk onto the target in half a second";
        StepSeconds(1);
        // The breath swells by 15 percent and returns: a radius of 50 goes to 57.5 after one
        // second and is back at 50 after two.
        EXPECT_NEAR(Slider(circle), c.radius * 1.15f, 0.5f) << "breathed out in a second";
        StepSeconds(1);
        EXPECT_NEAR(Slider(circle), c.radius, 0.5f) << "and back in the next";

        // The closed panel goes at the end of the frame.
        Mgr()->ClosePanelAsUIID(kSpotlightPanel);
        // These checks come before the frame is stepped because `circle` refers into the panel,
        // which is destroyed at the end of that frame.
        EXPECT_FALSE(circle.IsGuide);
        EXPECT_EQ(Slider(circle), CircleShaderControl::kClosedRadius);
        EXPECT_EQ(circle.m_Tweener2, nullptr) << "the breath ends with the guide";
        StepFrames(1);
    }
}

TEST_F(SpotlightGuidePanelTest, AHoleStartedAfterAnEndedGuideOpensNoSmallerThanTheClosedRadius) {
    MyGuidePanel* panel = OpenSpotlight({Target({100, 100}, {0, 0}), 5, GuideMethod::Method1});
    ASSERT_TRUE(panel);
    CircleShaderControl& circle = *panel->m_CircleShaderControl;
    // EndGuide leaves the radius at kClosedRadius. Init then runs on the same cover without a new
    // open, and must start from that value and not from the distance to the corner, about 765 for
    // a centred target.
    circle.EndGuide();
    circle.Init(Target({100, 100}, {0, 0}));
    EXPECT_EQ(Slider(circle), CircleShaderControl::kClosedRadius);
    // The cover takes the radius in the frame after the tween reached it.
    StepSeconds(0.5f + 1.0f / 60);
    EXPECT_NEAR(Slider(circle), 70.71f, 0.5f);
}

TEST_F(SpotlightGuidePanelTest, TouchesReachTheCoverOutsideTheTargetOnlyAndEverywhereWithoutOne) {
    engine::RectTransform* target = Target({200, 100}, {100, 200});
    MyGuidePanel* panel = OpenSpotlight({target, 5, GuideMethod::Method1});
    ASSERT_TRUE(panel);
    CircleShaderControl& circle = *panel->m_CircleShaderControl;
    engine::UICamera* camera = Root()->uiCamera();
    const engine::Vector2 inside = ScreenOf(target);
    // The target is 100 high, so 200 above its centre is well outside it.
    const engine::Vector2 beside = inside + engine::Vector2{0, 200};
    // False means that the cover does not take the touch, which then goes to what lies beneath.
    EXPECT_FALSE(circle.IsRaycastLocationValid(inside, camera)) << "the hole lets the touch through";
    EXPECT_TRUE(circle.IsRaycastLocationValid(beside, camera));
    // Without a target there is no hole to let touches through, so the cover takes the same point
    // it gave up before.
    circle.m_target = nullptr;
    EXPECT_TRUE(circle.IsRaycastLocationValid(inside, camera));
}

TEST_F(SpotlightGuidePanelTest, EachMethodShowsItsOwnPointerAndTheOpenIsAnnounced) {
    std::vector<int> announced;
    Velorn::EventSystem::S()->Register(EventID::OnGuidePanelOpen, [&](int, const engine::ObjectArray& param) {
        // The default of -100 is no step number used here, so an announcement without its argument
        // would show in the list.
        announced.push_back(engine::ArgOr<int>(param, 0, -100));
    });
    engine::RectTransform* target = Target({100, 100}, {-200, 100});
    engine::RectTransform* start = Target({10, 10}, {-300, -300});
    engine::RectTransform* end = Target({10, 10}, {300, -300});
    struct Case {
        GuideMethod method;
        bool group1, group2, group3, tips, black;
    };
    // The three methods each show one pointer group. NoBlack shows none and drops the dark mask
    // but keeps the tips; NoMessage shows the pointer of Method1 and hides the tips.
    const Case cases[] = {
        {GuideMethod::Method1, true, false, false, true, true},
        {GuideMethod::Method2, false, true, false, true, true},
        {GuideMethod::Method3, false, false, true, true, true},
        {GuideMethod::NoBlack, false, false, false, true, false},
        {GuideMethod::NoMessage, true, false, false, false, true},
    };
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        // The step number differs at each open, so the announced list proves one announcement for
        // each case, in order, with its own number.
        MyGuidePanel* panel = OpenSpotlight({target, ++step, c.method, start, end});
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->m_GuideMethod1->activeSelf(), c.group1);
        EXPECT_EQ(panel->m_GuideMethod2->activeSelf(), c.group2);
        EXPECT_EQ(panel->m_GuideMethod3->activeSelf(), c.group3);
        EXPECT_EQ(panel->m_GuideTipsImg->gameObject()->activeSelf(), c.tips);
        EXPECT_EQ(panel->m_CircleShaderControl->m_IsNeedBlackMask, c.black);
        EXPECT_EQ(panel->m_GuidestepId, step);
        Mgr()->ClosePanelAsUIID(kSpotlightPanel);
        StepFrames(1);
    }
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(SpotlightGuidePanelTest, TheHandPointsBackAndForthFromTheTargetAndStartsAfreshAtEachOpen) {
    engine::RectTransform* target = Target({100, 100}, {-200, 100});
    MyGuidePanel* panel = OpenSpotlight({target, 1, GuideMethod::Method1});
    ASSERT_TRUE(panel);
    engine::RectTransform* hand = panel->m_Hand.get();
    // The rest position is local to the hand's parent, while the destination is compared in world
    // space; each check below uses the matching kind.
    const engine::Vector3 rest = panel->m_StarHand;
    EXPECT_NEAR(panel->m_GuideHandBg->position().x, target->position().x, 1e-4f);
    EXPECT_NEAR(panel->m_GuideHandBg->position().y, target->position().y, 1e-4f);
    const engine::Vector3 destination = panel->m_GuideMove->position();
    // The open's frame counts.
    StepSeconds(0.7f - 1.0f / 60);
    EXPECT_NEAR(hand->position().x, destination.x, 1e-3f);
    EXPECT_NEAR(hand->position().y, destination.y, 1e-3f);
    // One way takes 0.7 s, so the hand is at the destination at 0.7 s and at rest again at 1.4 s.
    StepSeconds(0.7f);
    EXPECT_NEAR(hand->localPosition().x, rest.x, 0.01f) << "and back";
    EXPECT_NEAR(hand->localPosition().y, rest.y, 0.01f);

    StepSeconds(0.3f);
    // Makes sure the hand is well away from rest; otherwise the check after the second open would
    // pass without any reset.
    ASSERT_GT((hand->localPosition() - rest).magnitude(), 10) << "the hand is on its way";
    EXPECT_EQ(OpenSpotlight({target, 2, GuideMethod::Method1}), panel) << "the open panel opens again";
    EXPECT_EQ(panel->m_GuidestepId, 2);
    // Not exactly at rest, because the open has stepped one frame of the new movement.
    EXPECT_LT((hand->localPosition() - rest).magnitude(), 2) << "the hand starts from its rest again";
    Mgr()->ClosePanelAsUIID(kSpotlightPanel);
    // Kill returns how many tweens it ended on the hand; 0 means that closing had already ended
    // them. The hand can still be named here because no frame has passed since the close.
    EXPECT_EQ(engine::tween::Tweens::Kill(hand), 0) << "the hand's tween ended with the panel";
}

TEST_F(SpotlightGuidePanelTest, TheSlidingHandUsesTheEndNodesOnlyWhenAllFiveArgumentsCome) {
    engine::RectTransform* target = Target({100, 100}, {0, 0});
    engine::RectTransform* start = Target({10, 10}, {-300, -300});
    MyGuidePanel* panel = OpenSpotlight({target, 1, GuideMethod::Method2, start});
    ASSERT_TRUE(panel);
    EXPECT_NE(panel->m_Method2Start.get(), start) << "a fourth argument alone is not read";
    // Kept for comparison only: the panel is closed next, so the pointer must not be followed
    // afterwards.
    const engine::RectTransform* ownStart = panel->m_Method2Start.get();
    Mgr()->ClosePanelAsUIID(kSpotlightPanel);
    StepFrames(1);

    engine::RectTransform* end = Target({10, 10}, {300, -300});
    panel = OpenSpotlight({target, 1, GuideMethod::Method2, start, end});
    EXPECT_EQ(panel->m_Method2Start.get(), start);
    EXPECT_NE(ownStart, start);
    // The open's frame counts.
    StepSeconds(1.5f - 2.0f / 60);
    EXPECT_NEAR(panel->m_Hand2->position().x, end->position().x, 0.05f);
    // Two more frames pass the end by one, so the hand is back near the start node: the slide
    // jumps back and does not return the way it came.
    StepSeconds(2.0f / 60);
    EXPECT_LT(panel->m_Hand2->position().x, start->position().x + 0.5f) << "the slide starts again";
}

TEST_F(SpotlightGuidePanelTest, TheTipsBubbleShowsItsTextWhereItIsPut) {
    MyGuidePanel* panel = OpenSpotlight({Target({100, 100}, {0, 0}), 1, GuideMethod::NoMessage});
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->m_GuideTipsImg->gameObject()->activeSelf());
    // The bubble is off after an open with NoMessage, so this call has to switch it on as well as
    // set its text and place.
    panel->LocateMyGuideTips("Tap here", {10, -120, 0});
    EXPECT_TRUE(panel->m_GuideTipsImg->gameObject()->activeSelf());
    EXPECT_EQ(panel->m_GuideTipsText->text, "Tap here");
    EXPECT_EQ(panel->m_GuideTipsImg->rectTransform()->localPosition(), (engine::Vector3{10, -120, 0}));
}

}  // namespace
