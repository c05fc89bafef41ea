/*
 * Checks small view helpers by their visible results: rects, positions, fill amounts, material
 * values, colours and playing animations. Most tests build their objects under the canvas that the
 * fixture makes, set the component's public fields and then either call a method or step a frame,
 * since some components do their work only in a frame. The blink and polygon button fixtures
 * extend the common one with a ready component, and their tests depend on frame lengths and
 * simulated touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/ui/ui_builders.h"
#include "game/shell/dormant/ui/adapter_bg.h"
#include "game/shell/dormant/anim/anim_controller_2d.h"
#include "game/shell/dormant/anim/anim_controller_3d.h"
#include "game/shell/dormant/ui/game_content_size_fitter.h"
#include "game/shell/dormant/ui/game_ui_center_helper.h"
#include "game/shell/dormant/ui/image_slider.h"
#include "game/shell/dormant/ui/polygon_button.h"
#include "game/shell/dormant/ui/screen_adjust_mgr.h"
#include "game/shell/dormant/ui/ui_blink_image.h"
#include "support/world_fixture.h"

namespace Game = Halvane::Game;
using engine::GameObject;
using engine::Vector2;
using ui_test::MakeImage;
using ui_test::MakeRect;

namespace {

class ViewComponentsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas()->gameObject();
    }
    // Gives a text whose characters count as 10 wide at the default size of 20, on which the sums
    // of the centring test rest.
    engine::Text* MakeText(const std::string& text, int fontSize = 20) {
        auto* t = MakeRect("Text", canvas, {300, 50})->gameObject()->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = fontSize;
        return t;
    }
    GameObject* canvas = nullptr;
};

TEST_F(ViewComponentsTest, TallScreensOnEitherSideAreIPhoneX) {
    struct Case {
        int width, height;
        Game::ScreenType type;
        float ratio;
    };
    // The ratio is the longer side over the shorter one, so a landscape 2160x1080 counts as 2.0
    // just like a portrait screen. 2.0 itself is tall, 1.999 is not.
    for (const Case& c : {Case{1080, 2340, Game::ScreenType::IPhoneX, 2340.0f / 1080},
                          Case{1080, 1920, Game::ScreenType::Normal, 1920.0f / 1080},
                          Case{2160, 1080, Game::ScreenType::IPhoneX, 2.0f},
                          Case{1000, 1999, Game::ScreenType::Normal, 1.999f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        // The type is worked out once for an instance, so each resolution needs a new one, made
        // after the screen has been set.
        Game::ScreenAdjustMgr* mgr = Game::ScreenAdjustMgr::ResetInstance();
        EXPECT_EQ(mgr->GetScreenType(), c.type);
        EXPECT_FLOAT_EQ(mgr->GetWedthHeightRatio(), c.ratio);
    }
    // Worked out once: a later change of the screen is not seen.
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Game::ScreenAdjustMgr::S()->GetScreenType(), Game::ScreenType::Normal);
}

TEST_F(ViewComponentsTest, TheFitterSpansItsActiveChildrenPlusTheOffset) {
    engine::RectTransform* list = MakeRect("List", canvas, {300, 10});
    auto* fitter = list->gameObject()->AddComponent<Game::ContentSizeFitter>();
    fitter->offset = 20;
    fitter->BuildRect();
    EXPECT_FLOAT_EQ(list->rect().height, 20);  // no child: the offset alone
    MakeRect("A", list->gameObject(), {300, 100}, {0, 0});
    MakeRect("B", list->gameObject(), {300, 100}, {0, -150});
    engine::RectTransform* hidden = MakeRect("Hidden", list->gameObject(), {300, 100}, {0, -600});
    hidden->gameObject()->SetActive(false);
    fitter->BuildRect();
    // A reaches from 50 to -50 and B from -100 to -200, which is 250 in all, and the offset makes
    // it 270. The hidden child at -600 would have stretched the list far beyond that.
    EXPECT_FLOAT_EQ(list->rect().height, 270);
    // A pivot at the top moves the extent down.
    engine::RectTransform* c = MakeRect("C", list->gameObject(), {300, 40}, {0, -200});
    c->pivot({0.5f, 1});
    fitter->BuildRect();
    // C hangs from its top edge at -200 and ends at -240, not at -220 as with a pivot in the
    // middle. From the top of A at 50 that is 290, plus the offset of 20.
    EXPECT_FLOAT_EQ(list->rect().height, 50 + 240 + 20);
}

TEST_F(ViewComponentsTest, CenteredPairsSitAboutTheMiddle) {
    engine::Text* first = MakeText("0123456789");  // 100 wide
    engine::Text* second = MakeText("abcdef");     // 60 wide
    first->transform()->localPosition({500, 7, 3});
    Game::UICenterHelper::CenterTextWithText(first, second, 10);
    // The pair is 100 + 10 + 60 = 170 wide and starts at -85. The first text gets the place of its
    // middle, -85 + 50 = -35; the second gets the point where its left edge falls, -85 + 110 = 25.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, -35);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, 25);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 7);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().z, 3);

    engine::Image* icon = MakeImage("Icon", canvas, {40, 40});
    icon->sprite = engine::Sprite::Create("coin", 40, 40);
    Game::UICenterHelper::CenterImageWithText(icon, second, 4);
    // The same sum for 40 + 4 + 60 = 104, starting at -52: the icon's middle is at -52 + 20 = -32,
    // and the text begins at -52 + 44 = -8.
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, -32);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, -8);
}

TEST_F(ViewComponentsTest, TheSliderShowsTheValuesTheFillAndTheHead) {
    auto* slider = canvas->AddComponent<Game::ImageSlider>();
    slider->m_SliderImg = MakeImage("Fill", canvas, {200, 20});
    slider->m_SliderText = MakeText("");
    // No head is assigned yet: the slider must work without one.
    slider->Set(3, 4);
    EXPECT_EQ(slider->m_SliderText->text, "3/4");
    EXPECT_FLOAT_EQ(slider->m_SliderImg->fillAmount(), 0.75f);
    slider->m_SliderHead = MakeRect("Head", canvas, {10, 10});
    slider->Set(2.5f, 10);
    EXPECT_EQ(slider->m_SliderText->text, "2.5/10");
    // The head stands at the end of the fill: 2.5 / 10 of the image's width of 200 is 50.
    EXPECT_EQ(slider->m_SliderHead->anchoredPosition(), Vector2(50, 0));
    // A maximum of 0 must give an empty bar instead of a division by zero.
    slider->Set(1, 0);
    EXPECT_FLOAT_EQ(slider->m_SliderImg->fillAmount(), 0);
    slider->SetText("Full");
    EXPECT_EQ(slider->m_SliderText->text, "Full");
}

TEST_F(ViewComponentsTest, TheBackgroundFillsTheMainCamerasView) {
    GameObject* eye = GameObject::Create("Main Camera");
    // The background looks for the main camera, which this tag marks.
    eye->tag = engine::Camera::kMainCameraTag;
    eye->transform()->position({1, 2, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    float aspect = 750.0f / 1334.0f;

    auto* flat = GameObject::Create("Flat")->AddComponent<Game::AdapterBg>();
    flat->IsOrthographic = true;
    auto* deep = GameObject::Create("Deep")->AddComponent<Game::AdapterBg>();
    // IsOrthographic is set only after the component has been added, so the fitting has to wait
    // for the first frame to see it.
    Step();
    // x and y are the camera's own, and z lies 40 in front of it: -10 + 40 = 30.
    EXPECT_EQ(flat->transform()->position(), engine::Vector3(1, 2, 30));
    EXPECT_FLOAT_EQ(flat->transform()->localScale().x, aspect * 10);
    // An orthographic size is half the height of the view, so 5 gives a height of 10, and the
    // width is that times the aspect.
    EXPECT_FLOAT_EQ(flat->transform()->localScale().y, 10);
    // The perspective view grows with distance: half the field of view is 30 degrees, so at
    // distance 40 the height is 2 * tan(30°) * 40, about 46.19.
    float h = 2 * std::tan(30 * engine::Mathf::Deg2Rad) * 40;
    EXPECT_NEAR(deep->transform()->localScale().y, h, 1e-3f);
    EXPECT_NEAR(deep->transform()->localScale().x, aspect * h, 1e-3f);
    EXPECT_FLOAT_EQ(deep->transform()->localScale().z, 1);
}

class BlinkTest : public ViewComponentsTest {
  protected:
    void SetUp() override {
        ViewComponentsTest::SetUp();
        // The component builds its material from the shader of this name, so the shader has to be
        // registered before the first frame.
        engine::Shader::Register(shader);
        image = MakeImage("Star", canvas, {100, 100});
        blink = image->gameObject()->AddComponent<Game::UIBlinkImage>();
        blink->m_BlinkTexture = std::make_shared<engine::Texture>("shine", 64, 64);
        blink->m_Tilling_x = 2;
    }
    // The times at which sweeps start and end within `seconds`, on frames of 0.01 s.
    void Watch(float seconds, std::vector<float>& starts, std::vector<float>& ends) {
        float from = engine::Time::time();
        bool was = blink->m_IsBlinking;
        // A change is noticed only after the frame it happened in, so the recorded times can be
        // late by about a frame. The tests therefore compare them with a tolerance.
        while (engine::Time::time() - from < seconds) {
            Step(0.01f);
            if (blink->m_IsBlinking != was)
                (blink->m_IsBlinking ? starts : ends).push_back(engine::Time::time() - from);
            was = blink->m_IsBlinking;
        }
    }
    // Reads what the shader is given rather than the component's own fields. The material must
    // exist, so a frame has to be stepped first.
    float Offset() const { return blink->m_Mat->GetFloat("_CurrentOffset"); }

    std::shared_ptr<engine::Shader> shader = std::make_shared<engine::Shader>("UIBlinkImage");
    engine::Image* image = nullptr;
    Game::UIBlinkImage* blink = nullptr;
};

TEST_F(BlinkTest, SweepsStartAfterASecondLastASecondAndComeBackThreeSecondsApart) {
    std::vector<float> starts, ends;
    Step(0.01f);
    ASSERT_NE(blink->m_Mat, nullptr);
    EXPECT_EQ(image->material, blink->m_Mat);
    EXPECT_EQ(blink->m_Mat->shader, shader);
    EXPECT_EQ(blink->m_Mat->GetTexture("_BlinkTexture"), blink->m_BlinkTexture);
    EXPECT_EQ(blink->m_Mat->GetTextureScale("_BlinkTexture"), Vector2(2, 1));
    EXPECT_FLOAT_EQ(Offset(), -1);
    // Sweeps run from 1 to 2 s and from 5 to 6 s, and the one begun at 9 s is still going when the
    // watch ends at 9.5 s. That gives three starts but two ends.
    Watch(9.5f, starts, ends);
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(ends.size(), 2u);
    const float expectedStarts[] = {1, 5, 9}, expectedEnds[] = {2, 6};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(starts[i], expectedStarts[i], 0.05f) << i;
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(ends[i], expectedEnds[i], 0.05f) << i;
}

TEST_F(BlinkTest, TheOffsetSentRunsFromTheStartOffsetDownWhileSweeping) {
    StepSeconds(1.5f, 0.01f);
    ASSERT_TRUE(blink->m_IsBlinking);
    // The sweep began at 1 s with an offset of 2 and falls by 1 a second, so half a second later
    // it is at 1.5.
    EXPECT_NEAR(Offset(), 1.5f, 0.05f);
    // Setting and resetting the offset reach the material at once, without a frame in between.
    blink->SetOffset(0.3f);
    EXPECT_FLOAT_EQ(Offset(), 0.3f);
    blink->ResetOffset();
    EXPECT_FLOAT_EQ(Offset(), 1);
}

TEST_F(BlinkTest, EnablingStartsTheDelayAgainAndStartBlinkSweepsAtOnce) {
    StepSeconds(0.8f, 0.01f);
    blink->enabled(false);
    blink->enabled(true);
    // The two waits add up to 1.6 s, more than the delay of 1 s. No sweep has begun, because
    // enabling threw away the first 0.8 s.
    StepSeconds(0.8f, 0.01f);
    EXPECT_FALSE(blink->m_StartBlink);
    blink->StartBlink();
    EXPECT_TRUE(blink->m_IsBlinking);
    Step(0.1f);
    // One frame of 0.1 s into the sweep the offset is 2 - 0.1 = 1.9.
    EXPECT_NEAR(Offset(), 1.9f, 1e-4f);
}

class PolygonButtonTest : public ViewComponentsTest {
  protected:
    void SetUp() override {
        ViewComponentsTest::SetUp();
        // The left half of the picture is clear, the right half opaque.
        auto texture =
            std::make_shared<engine::Texture>("shape", 2, 1, std::vector<uint8_t>{0, 0, 0, 0, 9, 9, 9, 255});
        engine::Image* image = MakeImage("Shape", canvas, {200, 100});
        // The two pixels are stretched over 200 by 100, so touches left of the middle meet the
        // clear pixel and touches right of it the opaque one.
        image->sprite = std::make_shared<engine::Sprite>("shape", texture, engine::Rect(0, 0, 2, 1));
        button = image->gameObject()->AddComponent<Game::PolygonButton>();
        button->onClick = [this] { ++clicks; };
        Step();
    }
    void Press(Vector2 at) {
        engine::Input::SimulateTouchDown(0, ui_test::Screen(at));
        // The simulated touch is handled in the frame stepped here, so colour and clicks can be
        // checked straight after the call.
        Step();
    }
    void Release(Vector2 at) {
        engine::Input::SimulateTouchUp(0, ui_test::Screen(at));
        Step();
    }
    Game::PolygonButton* button = nullptr;
    int clicks = 0;
};

TEST_F(PolygonButtonTest, TheOpaquePartDarkensWhilePressedAndClicks) {
    // Pixels with less alpha than this do not take the touch: the clear one has 0 and falls
    // through, the opaque one has full alpha.
    EXPECT_FLOAT_EQ(button->m_Image->alphaHitTestMinimumThreshold, 0.1f);
    Press({50, 0});
    // Only the colour channels are halved. The alpha stays at 1, so the button does not turn
    // transparent.
    EXPECT_EQ(button->m_Image->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    Release({50, 0});
    EXPECT_EQ(button->m_Image->color, engine::Color::white());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PolygonButtonTest, TheClearPartIsNoButton) {
    Press({-50, 0});
    EXPECT_EQ(button->m_Image->color, engine::Color::white());
    Release({-50, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ViewComponentsTest, The2DControllerPlaysOnTrackZero) {
    auto data = std::make_shared<engine::SkeletonData>("Cat");
    data->animations = {{"idle", 1}, {"jump", 0.5f}};
    auto* animation = GameObject::Create("Cat")->AddComponent<engine::SkeletonAnimation>();
    animation->skeletonDataAsset = data;
    Game::AnimController2D controller(animation);
    ASSERT_NE(animation->state(), nullptr);
    controller.PlayAnim("jump", true);
    EXPECT_EQ(animation->state()->GetCurrent(0)->animationName(), "jump");
    EXPECT_TRUE(animation->state()->GetCurrent(0)->loop());
    controller.PlayAnim(1, false);
    // Index 1 is "jump", which is already on the track, so no second call reaches the animation
    // state, even though the loop flag differs.
    EXPECT_EQ(animation->state()->calls().size(), 1u);
    engine::Object::DestroyImmediate(animation->gameObject());
    // The controller outlives the animation it was given. It has to notice that the object is gone
    // and do nothing.
    controller.PlayAnim("idle", false);
}

TEST_F(ViewComponentsTest, The3DControllerTriggersOnlyAStateThatIsNotPlaying) {
    auto* animator = GameObject::Create("Dog")->AddComponent<engine::Animator>();
    animator->Play("Run");
    Game::AnimController3D controller(animator);
    EXPECT_EQ(controller.Animator(), animator);
    controller.PlayAnim("Run", true);
    // A trigger for the state already playing would stay set, so it is not raised at all.
    EXPECT_FALSE(animator->IsTriggerSet("Run"));
    controller.PlayAnim("Jump", false);
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    // A controller may be made without an animator, and playing on it then has no effect.
    Game::AnimController3D none(nullptr);
    none.PlayAnim("Jump", false);
}

}  // namespace
