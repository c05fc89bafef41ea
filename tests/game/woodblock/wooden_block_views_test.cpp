/*
 * Builds block views, a camera and a small touch scene by hand and checks what a player would see
 * or touch: fades, highlights, thrown blocks, shader colours, camera distance and the object under
 * a press. The fade, release and press tests change something, let the fixture advance time with
 * Step or StepSeconds, and then read the view's fields or query again. Fades, physics and
 * simulated input move on only with those steps, so the order of calls and steps matters.
 */
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/woodblock/map_camera_init.h"
#include "game/woodblock/touch_x.h"
#include "game/woodblock/wooden_block_base.h"
#include "woodblock_fixture.h"

using namespace woodblock_testing;
using Halvane::Game::TouchX;

namespace {

class BlockViewTest : public WoodblockTest {
  protected:
    // A block view as the scene's template makes it: two looks with renderers, a shadow, a body.
    WoodenBlockBase* MakeBlock() {
        engine::GameObject* root = engine::GameObject::Create("Block");
        auto* view = root->AddComponent<WoodenBlockBase>();
        root->AddComponent<engine::Rigidbody>()->isKinematic = true;
        root->AddComponent<engine::BoxCollider>();
        for (int k = 0; k < 2; ++k) {
            engine::GameObject* look = engine::GameObject::Create("Look" + std::to_string(k), root);
            look->AddComponent<engine::SpriteRenderer>();
            view->m_Blocks[static_cast<size_t>(k)] = look;
        }
        view->m_ShadowObj = engine::GameObject::Create("Shadow", root);
        // A child under the shadow lets the layer test see that a layer change reaches the
        // children and not just the shadow object itself.
        engine::GameObject::Create("Edge", view->m_ShadowObj.get());
        // Runs after the body, collider, looks and shadow are attached; the tests later read
        // m_Material and m_Rigidbody, which nothing here fills by hand.
        view->Init();
        return view;
    }
    // Reads the material parameter and not m_DarkValue, so it shows what actually reached the
    // look's material.
    static float Grey(WoodenBlockBase* view, int look) {
        return view->m_Material[static_cast<size_t>(look)]->GetFloat(WoodenBlockBase::kGreyLevel);
    }
};

TEST_F(BlockViewTest, AGreyFadeTakesHalfASecondAndTurnsRoundFromJustInside) {
    WoodenBlockBase* view = MakeBlock();
    Step();  // a frame time to fade by
    view->DarkSelf(true);
    EXPECT_GT(Grey(view, 1), Grey(view, 0)) << "the loose look runs one step ahead";
    // The value climbs by about 2 a second: 0.45 s gives roughly 0.9, still under 1, while 0.55 s
    // would give 1.1, by which time the fade has ended a little above 1.
    StepSeconds(0.45f);
    EXPECT_LT(view->m_DarkValue, 1);
    StepSeconds(0.1f);
    EXPECT_GT(view->m_DarkValue, 1) << "stopped just outside";
    const float stopped = view->m_DarkValue;
    Step();
    EXPECT_EQ(view->m_DarkValue, stopped);
    // The way back starts from 0.99, not from the value above 1, and the call itself takes the
    // first step, so the value has dropped before any Step runs.
    view->DarkSelf(false);
    EXPECT_LT(view->m_DarkValue, 0.99f);
    EXPECT_GT(view->m_DarkValue, 0.9f) << "from 0.99 back towards colour";
    // Starting a fade every frame just continues it.
    for (int i = 0; i < 5; ++i) {
        view->DarkSelf(true);
        Step();
    }
    EXPECT_GT(view->m_DarkValue, 0.99f);
}

TEST_F(BlockViewTest, LightingShadowLayersAndTheReleaseOfABlock) {
    ASSERT_TRUE(engine::LayerMask::SetLayerName(9, "WoodenBlock"));
    WoodenBlockBase* view = MakeBlock();
    view->HighLightSelf(true);
    EXPECT_EQ(view->m_Material[0]->GetFloat(WoodenBlockBase::kBrightness), 1.8f);
    view->HighLightSelf(false);
    EXPECT_EQ(view->m_Material[0]->GetFloat(WoodenBlockBase::kBrightness), 1.2f);
    view->SetShadowLayerIsOnUi(true);
    EXPECT_EQ(view->m_ShadowObj->GetChild(0)->layer, 9);
    view->SetShadowLayerIsOnUi(false);
    EXPECT_EQ(view->m_ShadowObj->layer, 0);

    // Look 0 is shown while the block is in place and look 1 is the loose one; a release swaps
    // which of them is active.
    EXPECT_TRUE(view->m_Blocks[0]->activeSelf());
    EXPECT_FALSE(view->m_Blocks[1]->activeSelf());
    view->DestroySelf();
    EXPECT_TRUE(view->isDestroyed);
    EXPECT_FALSE(view->m_Blocks[0]->activeSelf());
    EXPECT_TRUE(view->m_Blocks[1]->activeSelf());
    engine::Rigidbody* body = view->m_Rigidbody.get();
    EXPECT_FALSE(body->isKinematic);
    // The throw is held to bounds instead of exact numbers: upwards between 10 and 15, and at
    // least 5 towards negative z.
    EXPECT_GE(body->velocity.y, 10);
    EXPECT_LE(body->velocity.y, 15);
    EXPECT_LE(body->velocity.z, -5);
    const engine::Vector3 thrown = body->velocity;
    view->DestroySelf();
    EXPECT_EQ(body->velocity, thrown) << "a released block is not thrown again";
    const float startY = view->transform()->position().y;
    StepSeconds(0.3f);
    EXPECT_GT(view->transform()->position().y, startY) << "it flies up";
    // By now 3.3 s have passed. With a gravity of 9.81 even the fastest throw is back under its
    // start: 15 * 3.3 - 4.905 * 3.3 * 3.3 is about -3.9.
    StepSeconds(3);
    EXPECT_LT(view->transform()->position().y, startY) << "and falls away";
    EXPECT_TRUE(view->isDestroyed);
    // The Ref turns false once its object is destroyed, whereas the raw view pointer would dangle
    // after the next wait.
    const engine::Ref<WoodenBlockBase> falling = view;
    StepSeconds(2);
    EXPECT_FALSE(falling) << "out of sight, its object goes";
}

TEST_F(BlockViewTest, TheBlockShaderLightsAndGreysWhatIsPainted) {
    WoodenBlockBase::RegisterShader();
    // The pixel program is called directly as a function, so the colours are checked without
    // rendering a frame.
    const auto& program = engine::Shader::Find(WoodenBlockBase::kShaderName)->pixelProgram;
    ASSERT_TRUE(program);
    engine::Material look(engine::Shader::Find(WoodenBlockBase::kShaderName));
    const engine::Color wood{0.77f, 0.55f, 0.3f, 1};
    EXPECT_EQ(program(look, {}, wood), wood) << "plain until a parameter is set";
    look.SetFloat(WoodenBlockBase::kBrightness, 1.8f);
    EXPECT_GT(program(look, {}, wood).r, wood.r);
    look.SetFloat(WoodenBlockBase::kBrightness, 1.2f);
    // A level slightly above 1 is what a finished fade leaves behind, and it must still give a
    // neutral grey.
    look.SetFloat(WoodenBlockBase::kGreyLevel, 1.02f);
    const engine::Color grey = program(look, {}, wood);
    EXPECT_NEAR(grey.r, grey.b, 1e-5f);
    EXPECT_LT(grey.r, wood.r);
}

TEST_F(BlockViewTest, TheBoardCameraMovesBackForEveryScreenShapeButTheReferenceOne) {
    struct Case {
        int width, height;
        float z;
    };
    // The distances follow 17.87 times the quotient of the screen's aspect and 750 / 1334, the
    // larger over the smaller. For 1080 x 2340 that is 0.5622 / 0.4615 = 1.218, giving 21.77; for
    // 1536 x 2048 it is 0.75 / 0.5622 = 1.334, giving 23.84.
    for (const Case c : {Case{750, 1334, -17.87f}, Case{1080, 1920, -17.879f}, Case{1080, 2340, -21.77f},
                         Case{1536, 2048, -23.84f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* go = engine::GameObject::Create("BoardCamera");
        // Starting at z -3 shows that SetPosition replaces the depth, while x has to keep its 1.
        go->transform()->position({1, 2, -3});
        auto* camera = go->AddComponent<engine::Camera>();
        auto* init = go->AddComponent<MapCameraInit>();
        EXPECT_EQ(init->MyCamera(), camera);
        init->SetPosition();
        EXPECT_NEAR(go->transform()->position().z, c.z, 0.01f);
        EXPECT_EQ(go->transform()->position().x, 1);
        // Removed at once, so that the cameras of earlier cases do not pile up in the scene.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(BlockViewTest, APressReportsTheSceneObjectUnderItAndWithIgnoreUIAlsoBehindAButton) {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->tag = engine::Camera::kMainCameraTag;
    // From here the camera faces the piece at the origin, which therefore lies under the screen
    // centre, the same place the button covers.
    eye->transform()->position({0, 0, -10});
    eye->AddComponent<engine::Camera>();
    engine::GameObject* piece = engine::GameObject::Create("Piece");
    piece->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* button = engine::GameObject::CreateWith<engine::RectTransform>("Button", root);
    button->AddComponent<engine::Image>();
    engine::AsRectTransform(button)->sizeDelta({100, 100});
    // Lays the button out now, so that its 100 x 100 area is in place when the press is looked up.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};

    EXPECT_FALSE(TouchX::GetTouchBegan(true)) << "no press this frame";
    // A simulated touch is reported as begun only after the next Step.
    engine::Input::SimulateTouchDown(0, centre);
    Step();
    auto press = TouchX::GetTouchBegan(true);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->target.get(), piece) << "the button in front is ignored";
    EXPECT_EQ(press->pos.x, centre.x);
    EXPECT_EQ(TouchX::GetTouchBegan(false)->target.get(), button);
    engine::Input::SimulateTouchUp(0, centre);
    Step();
    // Near the screen's corner the press misses both the piece and the button; it still counts as
    // a press, just without a target.
    engine::Input::SimulateTouchDown(0, {10, 10});
    Step();
    press = TouchX::GetTouchBegan(true);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->target.get(), nullptr) << "a press on nothing has no target";
    Step();
    EXPECT_FALSE(TouchX::GetTouchBegan(true)) << "only in the frame it began";
}

}  // namespace
