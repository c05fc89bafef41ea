/*
 * Tests small UI components by driving them as the running program would: simulated touches, frame
 * steps and events sent through the event system. Touch positions are offsets from the screen
 * centre, and a simulated touch or a destruction counts only after the next Step. Two classes
 * named EventSystem are in use, the engine's for pointer raycasts and Velorn's for messages, so
 * each use is qualified.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/ui/ui_tools.h"
#include "framework/ui/widgets/dormant/follow_target.h"
#include "framework/ui/widgets/dormant/pop_button.h"
#include "framework/ui/widgets/dormant/raycast_area.h"
#include "framework/ui/widgets/dormant/share_hide_componment.h"
#include "framework/ui/widgets/dormant/toggle_extend.h"
#include "framework/ui/widgets/dormant/ui_effect_helper.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

class SmallWidgetsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    // Down and up each get a frame of their own, so that the press is handled before the release.
    // Different positions make a press that is released elsewhere.
    static void Tap(Vector2 down, Vector2 up) {
        Input::SimulateTouchDown(0, ui_test::Screen(down));
        Step();
        Input::SimulateTouchUp(0, ui_test::Screen(up));
        Step();
    }
    // Asks the raycasters directly, without any touch, and returns the objects in the order they
    // were hit.
    static std::vector<GameObject*> Hits(Vector2 fromCenter) {
        PointerEventData data;
        data.position = ui_test::Screen(fromCenter);
        std::vector<RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(data, hits);
        std::vector<GameObject*> out;
        for (auto& h : hits)
            out.push_back(h.gameObject.get());
        return out;
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(SmallWidgetsTest, ARaycastAreaIsTouchableDrawsNothingAndMovesToTheHiddenLayer) {
    auto* area = ui_test::MakeRect("Area", canvas->gameObject(), {100, 100})
                     ->gameObject()
                     ->AddComponent<RaycastArea>();
    // A visible colour, so that anything the area drew would show in the picture.
    area->color = Color::red();
    Step();
    EXPECT_EQ(area->gameObject()->layer, UITools::HIDE_LAYER);
    EXPECT_EQ(area->mesh().currentVertCount(), 0);
    EXPECT_EQ(Hits({10, 10}), (std::vector<GameObject*>{area->gameObject()}));
    // The area reaches 50 to each side of the centre, so 60 is just outside.
    EXPECT_TRUE(Hits({60, 0}).empty());
    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_EQ(picture.At(375, 667), (Color32{0, 0, 0, 255}));
}

TEST_F(SmallWidgetsTest, APopButtonShrinksWhilePressedAndComesBackWhereverThePointerGoesUp) {
    Image* button = ui_test::MakeImage("Button", canvas->gameObject(), {100, 100});
    auto* pop = button->gameObject()->AddComponent<PopButton>();
    Input::SimulateTouchDown(0, ui_test::Screen({0, 0}));
    Step();
    EXPECT_EQ(button->transform()->localScale(), (Vector3{0.95f, 0.95f, 0.95f}));
    // The finger goes up far from the button, and the scale must come back all the same, or the
    // button would stay small.
    Input::SimulateTouchUp(0, ui_test::Screen({300, 300}));
    Step();
    EXPECT_EQ(button->transform()->localScale(), Vector3::one());
    pop->m_ClickDownScale = {0.5f, 0.5f, 1};
    // The button stands at scale 1 when this is set, so ending at 2 shows that release applies
    // m_NormalScale and not a scale remembered from before the press.
    pop->m_NormalScale = {2, 2, 2};
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(button->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(SmallWidgetsTest, AToggleExtendShowsTheStateObjectOfTheToggleValue) {
    GameObject* on = GameObject::Create("On");
    GameObject* off = GameObject::Create("Off");
    GameObject* root = GameObject::Instantiate(
        "Switch",
        [&](GameObject* go) {
            go->AddComponent<RectTransform>()->sizeDelta({100, 100});
            go->AddComponent<Image>();
            // Set without a notification, so the extend component gets no change event and has to
            // read the value itself when it is created.
            go->AddComponent<Toggle>()->SetIsOnWithoutNotify(true);
            auto* extend = go->AddComponent<ToggleExtend>();
            extend->m_EnableStateRoot = on;
            extend->m_DisableStateRoot = off;
        },
        canvas->gameObject());
    EXPECT_TRUE(on->activeSelf()) << "the current value applies when it is created";
    EXPECT_FALSE(off->activeSelf());
    Tap({0, 0}, {0, 0});
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // Without a disable-state object only the enable-state object switches.
    root->GetComponent<ToggleExtend>()->m_DisableStateRoot = nullptr;
    // The enable object comes back on, while the disable object keeps the state it had, since
    // nothing refers to it any more.
    root->GetComponent<Toggle>()->isOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    Object::Destroy(root->GetComponent<ToggleExtend>());
    // The component is gone only after this step; from then on the toggle's change must not reach
    // it.
    Step();
    root->GetComponent<Toggle>()->isOn(false);
    EXPECT_TRUE(on->activeSelf()) << "no longer listening once destroyed";
}

TEST_F(SmallWidgetsTest, AToggleExtendWithoutAToggleDoesNothing) {
    GameObject* on = GameObject::Create("On");
    GameObject::Instantiate(
        "Lonely", [&](GameObject* go) { go->AddComponent<ToggleExtend>()->m_EnableStateRoot = on; });
    // The object stays as it was, because without a toggle there is no state to show.
    EXPECT_TRUE(on->activeSelf());
}

// The nearest canvas above the slot counts, so 30 + 5 = 35 comes from "Nested" and not from the
// outer canvas. Without a canvas, or with a null transform, the offset alone is the result.
TEST_F(SmallWidgetsTest, EffectsTakeTheirCanvasSortingOrderPlusAnOffsetInactiveRenderersIncluded) {
    Canvas* nested = ui_test::MakeCanvas("Nested", 30, canvas->gameObject());
    GameObject* slot = ui_test::MakeRect("Slot", nested->gameObject(), {10, 10}, {50, 0})->gameObject();
    EXPECT_EQ(UIEffectHelper::GetLayerOffset(slot->transform(), 5), 35);
    EXPECT_EQ(UIEffectHelper::GetLayerOffset(GameObject::Create("Loose")->transform(), 5), 5);
    EXPECT_EQ(UIEffectHelper::GetLayerOffset(nullptr, 5), 5);

    GameObject* fx = GameObject::Create("Fx");
    fx->transform()->position({7, 8, 0});
    auto* sparks = fx->AddComponent<ParticleSystem>();
    GameObject* trail = GameObject::Create("Trail", fx);
    auto* trailRenderer = trail->AddComponent<SpriteRenderer>();
    // An inactive child must get its order now, or it would be drawn at the wrong depth when it is
    // switched on later.
    trail->SetActive(false);
    UIEffectHelper::AddUIEffect(slot->transform(), fx, -1, true);
    // 30 + (-1) = 29, which puts the effect just below its canvas.
    EXPECT_EQ(sparks->renderer()->sortingOrder, 29);
    EXPECT_EQ(trailRenderer->sortingOrder, 29);
    EXPECT_EQ(fx->parent(), slot);
    EXPECT_EQ(fx->transform()->position(), (Vector3{7, 8, 0})) << "moved keeping its world position";
    // A null effect is ignored; the check is that the call returns.
    UIEffectHelper::AddUIEffect(slot->transform(), nullptr, 1, true);
}

// The target position is multiplied by the axis mask and then the offset is added. With the mask
// {1, 0, 1} this gives x = 4 + 0, y = 0 + 2 and z = 6 - 5 at any target height.
TEST_F(SmallWidgetsTest, FollowTargetPinsMaskedAxesToTheOffsetAndLooksBackAlongIt) {
    Transform* target = GameObject::Create("Target")->transform();
    auto* follow = GameObject::Create("Follower")->AddComponent<FollowTarget>();
    follow->m_Offset = {0, 2, -5};
    follow->m_Axis = {1, 0, 1};
    Step();
    EXPECT_EQ(follow->transform()->position(), (Vector3{})) << "nothing without a target";
    follow->target(target);
    for (float height : {0.0f, 3.0f, -40.0f}) {
        target->position({4, height, 6});
        Step();
        EXPECT_EQ(follow->transform()->position(), (Vector3{4, 2, 1})) << height;
    }
    follow->m_LookAtTarget = true;
    Step();
    Vector3 forward = follow->transform()->rotation() * Vector3::forward();
    // The view direction is the negated offset, not the line to the target. The target is still at
    // height -40 here, so looking straight at it from (4, 2, 1) would give the direction (0, -42,
    // 5).
    Vector3 expected = Vector3{0, -2, 5}.normalized();
    EXPECT_NEAR(forward.x, expected.x, 1e-4f);
    EXPECT_NEAR(forward.y, expected.y, 1e-4f);
    EXPECT_NEAR(forward.z, expected.z, 1e-4f);
}

TEST_F(SmallWidgetsTest, ShareHidingHidesItsTargetsOrItselfWhileAScreenshotIsTaken) {
    GameObject* badge = GameObject::Create("Badge");
    GameObject* tag = GameObject::Create("Tag");
    auto* hide = GameObject::Create("Hider")->AddComponent<ShareHideComponment>();
    hide->m_Target = {badge, tag};
    // With no targets listed, the component hides its own object instead; the one with a list
    // leaves its own object active.
    auto* self = GameObject::Create("Self")->AddComponent<ShareHideComponment>();
    Velorn::EventSystem::S()->Send(EngineEventID::OnShareCaptureBegin);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(tag->activeSelf());
    EXPECT_TRUE(hide->gameObject()->activeSelf());
    EXPECT_FALSE(self->gameObject()->activeSelf());
    // The second hider's object is inactive at this moment, so its subscription must not depend on
    // being active, or it could never show itself again.
    Velorn::EventSystem::S()->Send(EngineEventID::OnShareCaptureEnd);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(self->gameObject()->activeSelf()) << "still listening while its object was inactive";

    Object::Destroy(hide->gameObject());
    Step();
    // Destroying the object has to end the subscription, otherwise this event would hide the badge
    // again.
    Velorn::EventSystem::S()->Send(EngineEventID::OnShareCaptureBegin);
    EXPECT_TRUE(badge->activeSelf()) << "a destroyed hider no longer listens";
}
