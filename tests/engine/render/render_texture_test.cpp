/*
 * Films a red square with a camera that draws into a texture, shows that texture on a canvas
 * through a RawImage, and checks both results pixel by pixel. A single CanvasRenderer::Render call
 * fills the target and returns the screen picture, so the target has to be drawn before the canvas
 * that shows it. Square builds the subject, and ScreenPixel reads the returned picture at a screen
 * point.
 */
#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// A one-unit sprite of one colour, at `position`.
void Square(Vector3 position, Color32 c) {
    // 100 pixels have to come out as one world unit, as no scale is passed to the Sprite; the
    // pixels checked below rest on that.
    constexpr int pixels = 100;
    std::vector<uint8_t> rgba;
    for (int i = 0; i < pixels * pixels; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    auto texture = std::make_shared<Texture>("square", pixels, pixels, std::move(rgba));
    GameObject* go = GameObject::Create("Square");
    go->transform()->position(position);
    go->AddComponent<SpriteRenderer>()->sprite =
        std::make_shared<Sprite>("square", texture, Rect(0, 0, pixels, pixels));
}

// Screen points count y from the bottom and picture rows from the top, so y is flipped: y 0 reads
// row height - 1.
Color32 ScreenPixel(const RgbaImage& picture, Vector2 screenPoint) {
    return picture.At(static_cast<int>(screenPoint.x),
                      Screen::height() - 1 - static_cast<int>(screenPoint.y));
}

using RenderTextureTest = testing_support::WorldTest;

TEST_F(RenderTextureTest, ACameraWithATargetDrawsIntoItAndARawImageShowsWhatItDrew) {
    // The screen camera looks elsewhere: only the target sees the square.
    GameObject::Create("Eye")->AddComponent<Camera>()->transform()->position({0, 0, -10});
    Square({20, 0, 0}, kRed);
    GameObject* filming = GameObject::Create("Filming");
    filming->transform()->position({20, 0, -10});
    auto* camera = filming->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    auto target = std::make_shared<RenderTexture>(40, 20, 0, RenderTextureFormat::ARGB32);
    camera->targetTexture = target;
    EXPECT_TRUE(target->pixels().empty()) << "nothing drawn before the first picture";

    ui_test::MakeCanvas();
    auto* shown = ui_test::MakeRect("Shown", GameObject::Find("Canvas"), {200, 100}, {0, 0})
                      ->gameObject()
                      ->AddComponent<RawImage>();
    shown->texture = target;
    const RgbaImage picture = CanvasRenderer::Render();

    ASSERT_EQ(target->pixels().size(), 40u * 20u * 4u);
    // Two units high over 20 pixels: the square covers the middle 10 x 10 pixels.
    EXPECT_EQ(target->GetPixel32(20, 10), kRed);
    EXPECT_EQ(target->GetPixel32(13, 10).a, 0) << "left of the square the target stays clear";
    EXPECT_EQ(target->GetPixel32(20, 2).a, 0);
    // The 40 x 20 target is stretched five times to 200 x 100, so the square reaches 25 to either
    // side of the centre and -80 falls on clear target pixels.
    EXPECT_EQ(ScreenPixel(picture, ui_test::Screen({0, 0})), kRed) << "the raw image shows the target";
    EXPECT_NE(ScreenPixel(picture, ui_test::Screen({-80, 0})), kRed)
        << "and only where the square was filmed";
    EXPECT_EQ(ScreenPixel(picture, ui_test::Screen({0, 300})), kBlack) << "the screen camera saw nothing";
}

}  // namespace
