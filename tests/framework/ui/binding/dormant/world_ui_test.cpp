/*
 * Checks how a world-space point drives the local position of a UI element through a binding
 * component on a separate holder object. A world point is projected by the main camera to a
 * viewport point, which the UI camera turns into a position in the space of the element's parent.
 * Setting an element and something to follow creates the binding and places the element at once;
 * later placements come from the frames that Step runs. The tests move the node, the camera or the
 * holder's layer between steps and compare the element with the same projection computed
 * independently.
 */
#include "framework/ui/binding/dormant/world_ui.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_tools.h"
#include "support/panel_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

// A square screen and an orthographic main camera 10 units across at the origin: the world point
// (x, y) is at viewport (x / 10 + 0.5, y / 10 + 0.5).
class WorldUITest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        Screen::SetResolution(1000, 1000);
        Canvas::ForceUpdateCanvases();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        // The binding finds its camera as the enabled main camera, hence the tag; disabling this
        // camera later makes a placement fail.
        cameraObject->tag = Camera::kMainCameraTag;
        cameraObject->transform()->position({0, 0, -10});
        mainCamera = cameraObject->AddComponent<Camera>();
        mainCamera->orthographic = true;
        mainCamera->orthographicSize = 5;
        label = AsRectTransform(GameObject::CreateWith<RectTransform>("Label", Root()->panelRoot()));
        node = GameObject::Create("Node")->transform();
        holder = GameObject::Create("Binder");
        // A holder on the hidden layer does not move its element, so the fixture starts it on the
        // UI layer.
        holder->layer = UITools::UI_LAYER;
    }
    // Where the element goes for a world point: its projection through both cameras, in the
    // element's parent's space, on the canvas plane.
    Vector3 Expected(Vector3 world, Vector3 uiOffset = {}) const {
        // For world (1, 2, 0) the viewport point is (0.6, 0.7). The result depends on where the
        // main camera is now, so a value to be compared after a camera move must be taken before
        // it.
        Vector3 viewport = mainCamera->WorldToViewportPoint(world);
        Vector3 uiWorld = Root()->uiCamera()->ViewportToWorldPoint(viewport);
        Vector3 local = label->parent()->InverseTransformPoint(uiWorld) + uiOffset;
        local.z = 0;
        return local;
    }
    // x and y pass through two projections and get a tolerance; z is assigned as zero and must
    // match exactly.
    static void ExpectAt(const Transform* t, Vector3 expected, const char* what = "") {
        EXPECT_NEAR(t->localPosition().x, expected.x, 1e-2f) << what;
        EXPECT_NEAR(t->localPosition().y, expected.y, 1e-2f) << what;
        EXPECT_EQ(t->localPosition().z, 0) << what;
    }
    // The node still stands at the origin here, so the element is first placed at Expected({0, 0,
    // 0}).
    WorldUIBindTransform* FollowNode() {
        auto* ui = holder->AddComponent<WorldUIBindTransform>();
        ui->targetUI(label);
        ui->followTransform(node);
        return ui;
    }

    Camera* mainCamera = nullptr;
    RectTransform* label = nullptr;
    Transform* node = nullptr;
    GameObject* holder = nullptr;
};

}  // namespace

TEST_F(WorldUITest, APositionBindingPlacesTheElementAtOnceWithItsUIOffsetAndLocalZZero) {
    auto* ui = holder->AddComponent<WorldUIBindPos>();
    // The z of 5 must be dropped, so the expected offset below has z 0.
    ui->uiOffset({0, 30, 5});
    EXPECT_EQ(ui->binding(), nullptr) << "nothing binds without an element";
    ui->targetUI(label);
    ui->followPosition({1, 2, 0});
    ASSERT_NE(ui->binding(), nullptr);
    EXPECT_EQ(ui->binding()->m_BindMode, WorldUIBinding::BindMode::Position);
    ExpectAt(label, Expected({1, 2, 0}, {0, 30, 0}), "30 units above the projected point");
}

TEST_F(WorldUITest, AWorldOffsetMovesThePlacementButVisibilityIsTestedAtTheFollowPositionItself) {
    auto* ui = holder->AddComponent<WorldUIBindPos>();
    ui->targetUI(label);
    ui->worldOffset({-10, 0, 0});
    // Followed point off screen at viewport x 1.5; the offset brings it back to the centre.
    ui->followPosition({10, 0, 0});
    // Kept from before the camera moves, because Expected would give another point afterwards.
    Vector3 placed = Expected({0, 0, 0});
    ExpectAt(label, placed, "placed at the offset position");
    Step();  // the placement the new binding is owed
    // With the camera at x 1 the follow position is at viewport x (10 - 1) / 10 + 0.5 = 1.4, out
    // of view, while the offset point is at 0.4. Testing visibility at the offset point would
    // therefore move the element.
    mainCamera->transform()->position({1, 0, -10});
    Step();
    ExpectAt(label, placed, "not placed again: the follow position is out of view");
    EXPECT_FALSE(ui->isInScene());
}

// The view is widened by 0.2 on the sides tested: x 7 gives 7 / 10 + 0.5 = 1.2 and y -7 gives
// -0.2, both still inside, while a further 0.1 units is outside.
TEST_F(WorldUITest, AtViewportX1_2ThePointIsInViewBeyondItTheElementGetsOneLastPlacement) {
    auto* ui = FollowNode();
    EXPECT_TRUE(ui->IsWorldPositionInView({7, 0, 0})) << "viewport x 1.2";
    EXPECT_FALSE(ui->IsWorldPositionInView({7.1f, 0, 0})) << "viewport x 1.21";
    EXPECT_TRUE(ui->IsWorldPositionInView({0, -7, 0}));
    EXPECT_FALSE(ui->IsWorldPositionInView({0, -7.1f, 0}));
    EXPECT_NEAR(ui->zPos(), 10, 1e-4f) << "the depth in front of the main camera";

    node->position({6, 0, 0});
    Step();
    ExpectAt(label, Expected({6, 0, 0}));
    // Viewport x 1.25 is already out of view, yet the change from in view to out of view still
    // earns one placement. The next move, to 1.4, starts out of view and earns none.
    node->position({7.5f, 0, 0});
    Step();
    ExpectAt(label, Expected({7.5f, 0, 0}), "one last placement as the point leaves");
    node->position({9, 0, 0});
    Step();
    ExpectAt(label, Expected({7.5f, 0, 0}), "out of view, the element stays");
    node->position({1, 1, 0});
    Step();
    ExpectAt(label, Expected({1, 1, 0}), "placed again once back in view");
}

TEST_F(WorldUITest, TheElementIsWrittenOnlyWhenTheProjectedPointMoves) {
    FollowNode();
    // Uses up the placement a new binding is still owed; without this step the next one would
    // overwrite the position set by hand.
    Step();
    // Moved by someone else, it stays there while the projected point does not change.
    label->localPosition({123, 45, 0});
    Step();
    ExpectAt(label, {123, 45, 0});
    node->position({2, 0, 0});
    Step();
    ExpectAt(label, Expected({2, 0, 0}));
}

TEST_F(WorldUITest, WhileOnTheHiddenLayerTheElementIsNotMovedAndIsPlacedOnceShownAgain) {
    FollowNode();
    Step();
    holder->layer = UITools::HIDE_LAYER;
    // The node moves while the holder is hidden, so the later placement shows that the change is
    // picked up on showing and not lost.
    node->position({3, 3, 0});
    Step();
    ExpectAt(label, Expected({0, 0, 0}));
    holder->layer = UITools::UI_LAYER;
    Step();
    ExpectAt(label, Expected({3, 3, 0}));
}

TEST_F(WorldUITest, ANullElementLeavesTheBindingAndTheElementAsTheyAre) {
    auto* ui = FollowNode();
    WorldUIBinding* binding = ui->binding();
    ui->targetUI(nullptr);
    EXPECT_EQ(ui->binding(), binding);
    EXPECT_EQ(binding->m_TargetUI.get(), label);
    node->position({2, 2, 0});
    Step();
    ExpectAt(label, Expected({2, 2, 0}), "the binding goes on with the element it has");

    // This component has never had an element, so a null one leaves it without a binding even
    // though it has a node to follow.
    auto* other = GameObject::Create("Other")->AddComponent<WorldUIBindTransform>();
    other->followTransform(node);
    other->targetUI(nullptr);
    EXPECT_EQ(other->binding(), nullptr);
}

TEST_F(WorldUITest, AFollowedNodeThatIsGoneLeavesTheLastPosition) {
    FollowNode();
    node->position({2, 0, 0});
    Step();
    // The element must keep the place of the last followed position and not fall back to the
    // origin.
    Object::Destroy(node->gameObject());
    Step();
    ExpectAt(label, Expected({2, 0, 0}));
}

TEST_F(WorldUITest, ThePhysicsStepVariantPlacesInFixedStepsOnly) {
    auto* ui = FollowNode();
    // Set after the first placement, which was made at once; from here on the element waits for a
    // physics step. The first frame of 0.01 s runs none, and the second brings the total to 0.02 s
    // and runs one.
    ui->m_UpdateType = WorldUIBindUpdateType::PhysicsStep;
    node->position({2, 0, 0});
    Step(0.01f);
    ExpectAt(label, Expected({0, 0, 0}), "no physics step yet");
    Step(0.01f);
    ExpectAt(label, Expected({2, 0, 0}));
}

TEST_F(WorldUITest, AFailureIsLoggedAndTheNextUpdateTriesAgain) {
    mainCamera->enabled(false);
    auto* ui = holder->AddComponent<WorldUIBindPos>();
    ui->targetUI(label);
    // The placement is attempted inside this call. The missing camera ends up as a logged
    // exception, not one thrown at the caller, and the element stays where it was.
    ui->followPosition({1, 0, 0});
    EXPECT_TRUE(log().Contains(LogType::Exception, "NullReferenceException: WorldUIBinding: no main camera"));
    ExpectAt(label, {0, 0, 0});
    mainCamera->enabled(true);
    // The followed position is the same as at the failure, so the binding is marked dirty before
    // the step that places the element.
    ui->SetDirty();
    Step();
    ExpectAt(label, Expected({1, 0, 0}));
}
