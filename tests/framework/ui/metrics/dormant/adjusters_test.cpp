/*
 * Drives four layout adjusters and a scaling helper against a simulated screen and checks the
 * sizes, positions and scales they produce. Each test sets the screen, pointer or target first,
 * then lets the component act through creation, a frame step or a direct call, and reads the
 * result from the camera or rectangle. Canvas layout has to be brought up to date before a
 * rectangle is read, which is why some tests force a canvas update. The expected numbers follow
 * from a 1080 x 1920 camera design and a 750 x 1334 canvas design.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/metrics/dormant/camera_size_adjuster.h"
#include "framework/ui/metrics/dormant/position_adjuster.h"
#include "framework/ui/metrics/dormant/rect_transform_modify.h"
#include "framework/ui/metrics/dormant/resolution_helper.h"
#include "framework/ui/metrics/dormant/size_adjuster.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "support/panel_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

class AdjustersTest : public testing_support::PanelTest {
  protected:
    // Size and position go in through sizeDelta and anchoredPosition, so `size` is the real size
    // and `center` counts from the parent's middle while the default anchors and pivot stay in
    // place.
    static RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 size,
                               Vector2 center = {}) {
        auto* rt = AsRectTransform(GameObject::CreateWith<RectTransform>(name, parent));
        rt->sizeDelta(size);
        rt->anchoredPosition(center);
        return rt;
    }
    // A camera made from a template whose adjuster is set up by `setUp` before it is created.
    static Camera* AdjustedCamera(const std::function<void(CameraSizeAdjuster*)>& setUp) {
        // The callback fills in the fields before the object comes alive. The tests read the
        // camera straight after this returns, with no frame in between, so the adjuster has to do
        // its work during creation.
        GameObject* go = GameObject::Instantiate("Camera", [&](GameObject* root) {
            root->AddComponent<Camera>()->orthographic = true;
            auto* adjuster = root->AddComponent<CameraSizeAdjuster>();
            adjuster->m_ReferenceResolution = {1080, 1920};
            setUp(adjuster);
        });
        return go->GetComponent<Camera>();
    }
};

}  // namespace

TEST_F(AdjustersTest, TheCameraMatchesTheDesignsHeightUnlessItsWidthWouldBeCut) {
    struct Case {
        const char* what;
        int width, height;
        CameraSizeAdjuster::MatchMode mode;
        bool fit;
        float size;
    };
    using M = CameraSizeAdjuster::MatchMode;
    // The design is 1920 pixels high, at 100 pixels per unit 19.2 units, so half of it gives the
    // size 9.6. At 900 x 1950 that would show 9.6 x 900 / 1950 = 4.43 units to each side, less
    // than the design's 5.4, so fitting raises the size to 5.4 x 1950 / 900 = 11.7. In width mode
    // without fitting, a screen 1000 pixels high gives 1000 / 100 / 2 = 5; with fitting the size
    // does not drop below 9.6.
    for (const Case& c : std::initializer_list<Case>{
             {"height, 9:16", 1080, 1920, M::Height, true, 9.6f},
             {"height, 3:4 (wider)", 1500, 2000, M::Height, true, 9.6f},
             {"height, 9:19.5 cuts the width", 900, 1950, M::Height, true, 11.7f},
             {"height, 9:19.5 without fitting", 900, 1950, M::Height, false, 9.6f},
             {"width: half the screen's height in units", 1000, 1600, M::Width, true, 9.6f},
             {"width, a short screen fits the design's height", 1080, 1000, M::Width, true, 9.6f},
             {"width, a short screen without fitting", 1080, 1000, M::Width, false, 5.0f}}) {
        SCOPED_TRACE(c.what);
        Screen::SetResolution(c.width, c.height);
        Camera* camera = AdjustedCamera([&](CameraSizeAdjuster* a) {
            a->m_MatchMode = c.mode;
            a->m_NeedFit = c.fit;
        });
        EXPECT_NEAR(camera->orthographicSize, c.size, 0.01f);
    }
}

TEST_F(AdjustersTest, TheCameraIsLeftAloneWithoutPixelsPerUnitOrAScreen) {
    // Both values are divisors in the size calculation, so a zero must leave the camera's own 5.0
    // in place.
    Camera* camera = AdjustedCamera([](CameraSizeAdjuster* a) { a->m_ReferencePixelsPerUnit = 0; });
    EXPECT_EQ(camera->orthographicSize, 5.0f);
    Screen::SetResolution(1080, 0);
    auto* adjuster = camera->GetComponent<CameraSizeAdjuster>();
    adjuster->m_ReferencePixelsPerUnit = 100;
    adjuster->Adjust();
    EXPECT_EQ(camera->orthographicSize, 5.0f);
    Screen::SetResolution(1080, 1920);
    // The earlier refusals leave no lasting state: the same adjuster works as soon as the screen
    // has a height again.
    adjuster->Adjust();
    EXPECT_NEAR(camera->orthographicSize, 9.6f, 1e-4f);
}

TEST_F(AdjustersTest, ASizeAdjusterFollowsItsTargetsSizeEveryFrame) {
    RectTransform* target = Rect("Target", Root()->panelRoot(), {120, 40});
    RectTransform* self = Rect("Self", Root()->panelRoot(), {10, 10});
    auto* adjuster = self->gameObject()->AddComponent<SizeAdjuster>();
    adjuster->m_Target = target;
    // The offset is added to the target's size: 120 + 10 by 40 + 5. The second half changes the
    // target without touching the adjuster, so the new size has to be picked up by the frame
    // itself.
    adjuster->m_Offset = {10, 5};
    Step();
    EXPECT_EQ(self->rect().size(), (Vector2{130, 45}));
    target->sizeDelta({200, 60});
    Step();
    EXPECT_EQ(self->rect().size(), (Vector2{210, 65}));
}

TEST_F(AdjustersTest, LocatingPointsSpanTheRectangleBetweenTheFirstAndThirdPoint) {
    GameObject* go = GameObject::Create("Frame", Root()->panelRoot());
    // The object is created as a plain one; adding the component has to give it a RectTransform
    // and store it in the field before the call returns.
    auto* modify = go->AddComponent<RectTransformModify>();
    RectTransform* rt = modify->m_RectTransform.get();
    ASSERT_NE(rt, nullptr) << "made a user-interface object";
    rt->sizeDelta({1, 1});
    modify->SetLocatingPoints({{0, 0, 0}, {0, 50, 0}, {100, 50, 0}});
    EXPECT_EQ(rt->rect().size(), (Vector2{1, 1})) << "three points do nothing";
    // The points run from upper right to lower left, so the size must come out positive in either
    // direction. Width is 100 - (-20) + 4 = 124 and height 50 - (-30) + 2 = 82. The middle (40,
    // 10) moves by (1, -1) to (41, 9), and the points' z values are ignored.
    modify->SetLocatingPoints({{100, 50, 9}, {0, 50, 0}, {-20, -30, 4}, {100, -30, 0}}, {4, 2}, {1, -1});
    EXPECT_EQ(rt->rect().size(), (Vector2{124, 82}));
    EXPECT_EQ(rt->localPosition(), (Vector3{41, 9, 0}));
}

TEST_F(AdjustersTest, APopUpOpensAtThePointerAwayFromTheNearerEdgesAndGrows) {
    // The adjuster's own node covers the screen (750 x 1334, centred); the pop-up is its child.
    GameObject* area = UITemplates::StretchedNode("Area", Root()->panelRoot())->gameObject();
    RectTransform* popup = Rect("Popup", area, {200, 100});
    auto* adjuster = area->AddComponent<PositionAdjuster>();
    adjuster->m_Root = popup;
    adjuster->m_Offset = {-5, -5};
    // The stretched node has its real size only after a layout pass, and the next line copies that
    // size into the adjuster.
    Canvas::ForceUpdateCanvases();
    adjuster->m_ParentRect = AsRectTransform(area)->rect();

    Input::SimulateMouseMove({700, 1200});
    Step();
    // Pointer (700, 1200) less the screen's middle (375, 667) is (325, 533), and the offset takes
    // 5 off each. With the pivot in the upper right corner, that corner lands on the resulting
    // point.
    adjuster->AdjustPosition();
    EXPECT_EQ(popup->pivot(), (Vector2{1, 1})) << "upper right: it opens down and to the left";
    EXPECT_NEAR(popup->localPosition().x, 325 - 5, 1e-2f);
    EXPECT_NEAR(popup->localPosition().y, 533 - 5, 1e-2f);
    EXPECT_EQ(popup->localPosition().z, 0);
    EXPECT_NEAR(popup->rect().xMax() + popup->localPosition().x, 320, 1e-2f)
        << "its right edge at the pointer";
    // Growth starts from zero within the call itself and has reached full size 0.25 seconds later.
    EXPECT_EQ(popup->localScale(), Vector3::zero());
    StepSeconds(0.1f);
    EXPECT_GT(popup->localScale().x, 0.5f) << "out-quint: most of the growth comes first";
    StepSeconds(0.15f);
    EXPECT_EQ(popup->localScale(), Vector3::one());

    Input::SimulateMouseMove({50, 40});
    Step();
    adjuster->AdjustPosition();
    EXPECT_EQ(popup->pivot(), (Vector2{0, 0}));

    // Wide enough to reach past the left edge if it opened leftwards: it opens rightwards instead.
    popup->sizeDelta({800, 100});
    adjuster->m_AnimTime = 0;
    Input::SimulateMouseMove({700, 1200});
    Step();
    adjuster->AdjustPosition();
    EXPECT_EQ(popup->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(popup->localScale(), Vector3::one()) << "no animation time, no growing";
}

TEST_F(AdjustersTest, TheResolutionHelperScalesByTheCanvasOverItsReferenceSize) {
    // Matching the width, a taller screen makes the canvas taller than the design.
    Screen::SetResolution(750, 1500);
    Canvas::ForceUpdateCanvases();
    ResolutionHelper* helper = ResolutionHelper::S();
    // The canvas stays 750 wide and becomes 1500 high, so x is scaled by 1 and y by about 1.124.
    // TranslateScale sets z to 0 in either mode.
    float sy = 1500.0f / 1334.0f;
    Vector3 normal = helper->TranslateScale({2, 3, 7}, ResolutionHelper::ResolutionMode::Normal);
    EXPECT_NEAR(normal.x, 2, 1e-4f);
    EXPECT_NEAR(normal.y, 3 * sy, 1e-4f);
    EXPECT_EQ(normal.z, 0);
    EXPECT_EQ(helper->TranslateScale({2, 3, 7}, ResolutionHelper::ResolutionMode::KeepRatio),
              (Vector3{2, 3, 0}));

    RectTransform* target = Rect("Badge", Root()->panelRoot(), {10, 10}, {100, 200});
    target->localScale({1, 1, 5});
    // Unlike TranslateScale, this writes to the target: its scale and anchored position are both
    // multiplied, so y goes from 200 to about 224.9, and the z scale of 5 is kept.
    helper->AdapterResolution(target, ResolutionHelper::ResolutionMode::Normal);
    EXPECT_NEAR(target->localScale().y, sy, 1e-4f);
    EXPECT_EQ(target->localScale().z, 5);
    EXPECT_NEAR(target->anchoredPosition().y, 200 * sy, 1e-3f);
    EXPECT_NEAR(target->anchoredPosition().x, 100, 1e-3f);

    // No reference size: nothing to scale by.
    helper->m_CanvasScaler->referenceResolution = {0, 1334};
    helper->AdapterResolution(target, ResolutionHelper::ResolutionMode::Normal);
    EXPECT_NEAR(target->anchoredPosition().y, 200 * sy, 1e-3f);
    EXPECT_EQ(helper->TranslateScale({2, 3, 7}, ResolutionHelper::ResolutionMode::Normal),
              (Vector3{2, 3, 0}));
}
