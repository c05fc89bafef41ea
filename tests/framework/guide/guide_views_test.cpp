// The guide's two views: the pointing hand, which follows its target every frame it moves, and the
// highlight mask, whose shader is told the target's place on the screen every frame.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_camera.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/guide/guide_hand_panel.h"
#include "framework/guide/guide_highlight_mask.h"
#include "framework/guide/guide_highlight_mask_shader.h"
#include "framework/ui/metrics/rect_transform_helper.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "support/guide_fixture.h"

using namespace Velorn;
using namespace guide_test;
using engine::Vector3;
using testing_support::TestUI;

namespace {

// Checks the hand and the mask against positions worked out independently from the live layout. A
// menu panel supplies the target nodes; the views are opened through the UI manager as top panels,
// and their placement is read after frames have been stepped, because both update per frame. The
// hand is compared in its parent's local space, the mask through the values on its material,
// through rendered pixels and through the shader's own hole test. This frame length turns counted
// frames into seconds of the hand's looping move.
constexpr float kFrame = 1.0f / 60.0f;

class GuideViewsTest : public GuideTest {
  protected:
    // The base fixture has to be up before a panel can be opened; the two frames let the menu
    // appear, so that its nodes can be found and measured.
    void SetUp() override {
        GuideTest::SetUp();
        Open(TestUI::MenuPanel);
        StepFrames(2);
    }
    static engine::RectTransform* MenuNode(const std::string& path) {
        return engine::AsRectTransform(Panel(TestUI::MenuPanel)->gameObject()->FindChild(path));
    }
    // The arguments are positional: target, offset, then the flip flag as text. Trailing ones may
    // be left out. The result is null if the panel is not there or is of another type, so callers
    // assert on it first.
    static GuideHandPanel* OpenHand(const engine::ObjectArray& args) {
        Mgr()->OpenTopPanel(EngineUI::GuideHandPanel, nullptr, args);
        StepFrames(2);
        return dynamic_cast<GuideHandPanel*>(Mgr()->FindPanel(EngineUI::GuideHandPanel));
    }
    static GuideHighlightMask* OpenMask() {
        Mgr()->OpenTopPanel(EngineUI::HighlightMaskPanel);
        StepFrames(2);
        AbstractPanel* panel = Mgr()->FindPanel(EngineUI::HighlightMaskPanel);
        // The mask component sits on the child "Mask" and not on the panel's root object.
        return panel ? panel->gameObject()->FindChild("Mask")->GetComponent<GuideHighlightMask>() : nullptr;
    }
    // Where the hand rests for a target at `world` with that offset (in the hand's own space).
    static Vector3 RestFor(GuideHandPanel* hand, Vector3 world, Vector3 offset) {
        engine::Transform* image = hand->m_HandImage.get();
        // The world point is converted into the space of the image's parent, because localPosition
        // is measured there; the offset is added afterwards and so is in those same units.
        return image->parent()->InverseTransformPoint(world) + offset;
    }
    // Compares x and y only; a difference in depth passes unnoticed.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
};

}  // namespace

TEST_F(GuideViewsTest, TheHandRestsAtItsTargetPlusTheOffsetAndLoopsItsMoveFromThere) {
    engine::RectTransform* target = MenuNode("Dialog");
    GuideHandPanel* hand = OpenHand({target, Vector3{0, -40, 0}, std::string("false")});
    ASSERT_NE(hand, nullptr);
    const Vector3 rest = RestFor(hand, target->position(), {0, -40, 0});
    engine::RectTransform* image = hand->m_HandImage.get();
    // Two frames since the open: the move is 2/60 of its 1 s on the way.
    ExpectNear(image->localPosition(), rest + hand->m_MoveToPos * (2 * kFrame));
    StepSeconds(0.5f);
    // Two frames plus half a second puts the move at about 0.533 of its way. Another half second
    // gives 1.033, which wraps to 0.033, the same place as just after opening.
    ExpectNear(image->localPosition(), rest + hand->m_MoveToPos * (0.5f + 2 * kFrame));
    StepSeconds(0.5f);
    // Linear, and each loop starts again from the resting place.
    ExpectNear(image->localPosition(), rest + hand->m_MoveToPos * (2 * kFrame));
    EXPECT_EQ(image->localScale(), Vector3::one());
}

TEST_F(GuideViewsTest, TheHandFollowsItsTargetEveryFrameItMoves) {
    engine::RectTransform* target = MenuNode("Dialog");
    GuideHandPanel* hand = OpenHand({target, Vector3{0, 0, 0}});
    ASSERT_NE(hand, nullptr);
    // Takes away the looping move, so the hand has to lie exactly on its target and any lag in
    // following shows.
    hand->m_MoveToPos = Vector3::zero();
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        // The target moves before the frame runs, and the check comes right after it: following
        // one frame late would be off by (30, -20).
        target->anchoredPosition(target->anchoredPosition() + engine::Vector2{30, -20});
        Step();
        ExpectNear(hand->m_HandImage->position(), target->position());
    }
}

TEST_F(GuideViewsTest, ATargetStandingAtTheOriginIsPlacedAtOnce) {
    engine::RectTransform* target = MenuNode("Dialog");
    // Zero is the awkward value here: a follower comparing with a last position that starts at
    // zero would see no movement and leave the hand unplaced. Depth is kept as it was.
    target->position({0, 0, target->position().z});
    ASSERT_EQ(target->position().x, 0);
    ASSERT_EQ(target->position().y, 0);
    GuideHandPanel* hand = OpenHand({target, Vector3{0, -40, 0}});
    ASSERT_NE(hand, nullptr);
    const Vector3 rest = RestFor(hand, target->position(), {0, -40, 0});
    EXPECT_NEAR(hand->m_HandImage->localPosition().x, rest.x, 1e-3f);
    // The move has already run for two frames, so y gets a wide tolerance while x stays tight.
    EXPECT_NEAR(hand->m_HandImage->localPosition().y, rest.y, 1.0f) << "at rest, give or take the loop";
}

TEST_F(GuideViewsTest, FlipMirrorsTheHandOnAllThreeAxes) {
    // The flag is written "True" with a capital here, the other spelling in use being "false" in
    // lower case.
    GuideHandPanel* hand = OpenHand({MenuNode("Dialog"), Vector3::zero(), std::string("True")});
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->m_HandImage->localScale(), (Vector3{-1, -1, -1}));
}

TEST_F(GuideViewsTest, WithoutATargetTheHandPointsBelowItselfAndATapOnItIsSent) {
    int clicks = 0;
    EventSystem::S()->Register(EngineEventID::OnWorldHandBeClick,
                               OnEvent([&](int, const engine::ObjectArray& payload) {
                                   // The event carries no arguments, so listeners learn only that
                                   // a tap happened.
                                   EXPECT_TRUE(payload.empty());
                                   ++clicks;
                               }));
    GuideHandPanel* hand = OpenHand({});
    ASSERT_NE(hand, nullptr);
    // With no target given, the panel's own transform takes that role, and the offset falls back
    // to 150 units straight down.
    EXPECT_EQ(hand->target(), hand->transform());
    EXPECT_EQ(hand->offsetPos(), (Vector3{0, -150, 0}));
    const Vector3 rest = RestFor(hand, hand->transform()->position(), {0, -150, 0});
    EXPECT_NEAR(hand->m_HandImage->localPosition().x, rest.x, 1e-3f);
    EXPECT_NEAR(hand->m_HandImage->localPosition().y, rest.y, 1.0f);
    // A real tap by screen position, which also proves that the hand's button can be hit where the
    // hand is drawn.
    TapAt(ScreenOf(hand->m_HandImage.get()) + engine::Vector2{0, -20});
    EXPECT_EQ(clicks, 1);

    // The panel is closed and given frames to go before it is opened again with other arguments;
    // the old pointer is replaced and not used afterwards.
    Mgr()->ClosePanelAsUIID(EngineUI::GuideHandPanel);
    StepFrames(2);
    hand = OpenHand({MenuNode("Dialog")});
    // Press goes to the button directly, so an unchanged count means the handler held back, not
    // that a tap missed.
    hand->m_Button->Press();
    EXPECT_EQ(clicks, 1) << "pointing at a node, the hand's own tap ends nothing";
}

TEST_F(GuideViewsTest, TheMaskTellsItsShaderWhereTheTargetIsEveryFrame) {
    GuideHighlightMask* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->m_RawImage.get(), nullptr);
    // Image and mask share one material object, so the values read from it below are those the
    // image is drawn with.
    EXPECT_EQ(mask->m_RawImage->material, mask->m_Material);
    EXPECT_EQ(mask->m_RawImage->color, engine::Color::black());
    engine::Material& material = *mask->m_Material;
    EXPECT_FALSE(material.HasProperty("_CenterX")) << "no target, nothing set";

    engine::RectTransform* target = MenuNode("Dialog");
    mask->target(target);
    // Each pass checks first and moves the target last, so the second pass succeeds only if the
    // values were computed afresh.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Step();
        auto corners = RectTransformHelper::GetRectTransformViewPort(target);
        EXPECT_FLOAT_EQ(material.GetFloat("_CenterX"), (corners[0].x + corners[1].x) / 2);
        EXPECT_FLOAT_EQ(material.GetFloat("_CenterY"), (corners[0].y + corners[1].y) / 2);
        // Width and height are half extents, taken as 0.49 of the full size and so slightly under
        // half. Corners at x 0.4 and 0.6 give a centre of 0.5 and a width of 0.098.
        EXPECT_FLOAT_EQ(material.GetFloat("_Width"), (corners[1].x - corners[0].x) * 0.49f);
        EXPECT_FLOAT_EQ(material.GetFloat("_Height"), (corners[1].y - corners[0].y) * 0.49f);
        EXPECT_EQ(material.GetInt("_Shape"), 1);
        // -1 stands for no edge check, the state for a target outside any scroll view.
        EXPECT_FLOAT_EQ(material.GetFloat("_CheckEdge"), -1);
        EXPECT_FALSE(material.HasProperty("_Radium"));
        target->anchoredPosition(target->anchoredPosition() + engine::Vector2{50, 40});
    }
    UIRoot* root = Root();
    // The inverse of the aspect: a screen twice as high as wide has aspect 0.5 and yields 2.
    EXPECT_FLOAT_EQ(material.GetFloat("_Radio"), 1 / root->uiCamera()->aspect());

    mask->shape(GuideHighlightMask::Shape::CircleSquare);
    mask->radiumRadio(0.5f);
    Step();
    // The radius is a share of the smaller half extent: with 0.2 and 0.1 and a share of 0.5 it
    // would be 0.05. It reaches the material with the next frame, hence the Step before.
    EXPECT_FLOAT_EQ(material.GetFloat("_Radium"),
                    std::min(material.GetFloat("_Width"), material.GetFloat("_Height")) * 0.5f);
}

TEST_F(GuideViewsTest, ATargetInsideAScrollViewKeepsTheHoleInsideTheScrollViewsRectangle) {
    engine::GameObject* menu = Panel(TestUI::MenuPanel)->gameObject();
    engine::RectTransform* view = UITemplates::CenteredNode("View", menu, {400, 300}, {0, -200});
    // The ScrollRect must be on the parent before the mask gets its target, since the edge is
    // looked up once for that target.
    view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* item = UITemplates::CenteredNode("Item", view->gameObject(), {100, 100});
    GuideHighlightMask* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    mask->target(item);
    Step();
    auto edge = RectTransformHelper::GetRectTransformViewPort(view);
    EXPECT_TRUE(mask->needCheckEdge());
    EXPECT_FLOAT_EQ(mask->m_Material->GetFloat("_CheckEdge"), 1);
    // The vector packs the view's two opposite viewport corners, x and y of the first, then x and
    // y of the second.
    EXPECT_EQ(mask->m_Material->GetVector("_Edge"),
              (engine::Vector4{edge[0].x, edge[0].y, edge[1].x, edge[1].y}));
    // The edge is taken once per target: moving the scroll view itself is not followed.
    view->anchoredPosition({0, 100});
    Step();
    EXPECT_EQ(mask->m_Material->GetVector("_Edge"),
              (engine::Vector4{edge[0].x, edge[0].y, edge[1].x, edge[1].y}));
    mask->target(MenuNode("Dialog"));
    Step();
    // A new target decides afresh: Dialog has no scroll view around it, so the check is switched
    // off again.
    EXPECT_FALSE(mask->needCheckEdge());
    EXPECT_FLOAT_EQ(mask->m_Material->GetFloat("_CheckEdge"), -1);
}

TEST_F(GuideViewsTest, TheMaskDarkensTheScreenButTheHoleOverItsTarget) {
    // A quarter-size picture is plenty to tell dark from light.
    constexpr float kScale = 0.25f;
    auto pixelAt = [&](engine::Vector2 screen) {
        engine::RgbaImage picture = engine::CanvasRenderer::Render(kScale);
        // Screen y counts from the bottom and picture rows from the top, so y is flipped before
        // scaling: on a screen 1000 high, y 200 becomes row (1000 - 200) * 0.25 = 200.
        return picture.At(static_cast<int>(screen.x * kScale),
                          static_cast<int>((engine::Screen::height() - screen.y) * kScale));
    };
    engine::RectTransform* target = MenuNode("Dialog");
    const engine::Vector2 inHole = ScreenOf(target);
    const engine::Vector2 outside = ScreenOf(MenuNode("Toast"));
    // Both bare colours have to be sampled before the mask opens, as they are the reference for
    // everything after.
    const engine::Color32 bareHole = pixelAt(inHole), bareOutside = pixelAt(outside);

    GuideHighlightMask* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_LT(pixelAt(inHole).b, bareHole.b) << "without a target the mask covers everything";
    mask->target(target);
    Step();
    // Exact equality, not just brightness: inside the hole the mask must not tint the picture at
    // all.
    EXPECT_EQ(pixelAt(inHole), bareHole) << "the hole shows the button as it is";
    EXPECT_LT(pixelAt(outside).b, bareOutside.b);
}

TEST_F(GuideViewsTest, TheShaderShapesItsHole) {
    // A bare material is enough, since the hole test depends only on its properties and the point.
    // The hole spans 0.3 to 0.7 in x and 0.4 to 0.6 in y.
    engine::Material material(GuideHighlightMaskShader::Get());
    material.SetFloat("_CenterX", 0.5f);
    material.SetFloat("_CenterY", 0.5f);
    material.SetFloat("_Width", 0.2f);
    material.SetFloat("_Height", 0.1f);
    material.SetFloat("_Radio", 2.0f);  // a screen twice as high as wide
    struct Case {
        int shape;
        engine::Vector2 point;
        bool inHole;
    } cases[] = {
        {0, {0.5f, 0.5f}, false},
        {1, {0.69f, 0.59f}, true},
        {1, {0.71f, 0.5f}, false},
        {1, {0.5f, 0.61f}, false},
        {2, {0.5f, 0.59f}, true},
        {2, {0.69f, 0.5f}, true},
        // Round on the screen: 0.1 of the height is as far as 0.2 of the width.
        {2, {0.64f, 0.57f}, true},
        {2, {0.66f, 0.58f}, false},
        {3, {0.69f, 0.59f}, false},
        {3, {0.6f, 0.59f}, true},
    };
    // The radius shows in the cases of shape 3: (0.69, 0.59) lies in the plain rectangle of shape
    // 1 but is cut off at the rounded corner, while (0.6, 0.59), further along the same height,
    // stays in. For shape 2, (0.64, 0.57) is 0.14 across and 0.07 * 2 = 0.14 up, about 0.198 away
    // and within 0.2; (0.66, 0.58) comes to about 0.226.
    material.SetFloat("_Radium", 0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.point.x << "," << c.point.y);
        material.SetInt("_Shape", c.shape);
        EXPECT_EQ(GuideHighlightMaskShader::InHole(material, c.point), c.inHole);
    }
    material.SetInt("_Shape", 1);
    material.SetFloat("_CheckEdge", 1);
    // The edge begins at x 0.55, so even the hole's centre at 0.5 is covered, while 0.6 passes
    // both the rectangle and the edge.
    material.SetVector("_Edge", {0.55f, 0, 1, 1});
    EXPECT_FALSE(GuideHighlightMaskShader::InHole(material, {0.5f, 0.5f})) << "kept inside the edge";
    EXPECT_TRUE(GuideHighlightMaskShader::InHole(material, {0.6f, 0.5f}));
}
