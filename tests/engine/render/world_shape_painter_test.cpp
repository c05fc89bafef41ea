/*
 * Draws small worlds of sprites, lines and collider outlines with CanvasRenderer::Render and
 * compares single pixels with colours worked out by hand. The fixture sets up a screen and an
 * orthographic camera with a fixed scale, and At relies on that scale to turn a world point into a
 * pixel. The last test needs no picture and checks the points a LineRenderer keeps.
 */
#include "engine/render/world_shape_painter.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

class WorldShapePainterTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetResolution(200, 100);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;  // 10 pixels a unit on a 100-pixel-high screen
    }
    Camera* camera = nullptr;
    // The picture pixel over a world point (rows from the top).
    static Color32 At(const RgbaImage& picture, float x, float y) {
        // World (0, 0) is pixel (100, 50), and y is subtracted because rows grow downwards: (-3,
        // 1) reads column 70, row 40. These numbers must change together with the resolution and
        // orthographicSize in SetUp.
        return picture.At(static_cast<int>(100 + x * 10), static_cast<int>(50 - y * 10));
    }
};

TEST_F(WorldShapePainterTest, TheScreenPictureShowsSpritesLinesAndShapeOutlinesThroughTheCamera) {
    GameObject* box = GameObject::Create("Box");
    box->transform()->position({-3, 1, 0});
    auto* sprite = box->AddComponent<SpriteRenderer>();
    sprite->color = {1, 0, 0};
    // No Sprite is assigned, so the bounds give the painted rectangle as centre and size: x -4 to
    // -2 in the world, which leaves -1.5 outside.
    sprite->localBounds = Bounds({0, 0, 0}, {2, 2, 0});

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positionCount(2);
    line->SetPosition(0, {2, -2, 0});
    line->SetPosition(1, {6, -2, 0});
    // The line reaches 0.3 to either side of y -2, so the sample at -1.5 lies 0.2 past its edge.
    line->widthMultiplier(0.6f);
    line->startColor = {0, 0, 1};

    GameObject* shape = GameObject::Create("Shape");
    shape->transform()->position({3, 2, 0});
    shape->AddComponent<BoxCollider2D>()->size({2, 2});

    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_EQ(At(picture, -3, 1).r, 255) << "the sprite's middle";
    EXPECT_EQ(At(picture, -1.5f, 1).r, 0) << "past the sprite's edge";
    EXPECT_EQ(At(picture, 4, -2).b, 255) << "on the line";
    EXPECT_EQ(At(picture, 4, -1.5f).b, 0) << "beside the line";
    // The box spans y 1 to 3. Sampling at 1.02 gives row 39, the lowest row inside it, whereas
    // exactly 1 would give row 40.
    EXPECT_GT(At(picture, 3, 1.02f).g, 100) << "the shape's lower edge";
    EXPECT_EQ(At(picture, 3, 2).g, 0) << "a shape is drawn as its outline";

    camera->cullingMask = 0;
    RgbaImage hidden = CanvasRenderer::Render();
    EXPECT_EQ(At(hidden, -3, 1).r, 0) << "a camera draws only the layers it shows";
}

TEST_F(WorldShapePainterTest, ACameraLookingDownShowsGroundSpritesAndLinesAtTheirWidth) {
    camera->transform()->position({0, 10, 0});
    // From here on the y passed to At stands for world z.
    camera->transform()->rotation(Quaternion::Euler(90, 0, 0));  // screen up is world +z
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->rotation(Quaternion::Euler(90, 0, 0));
    ground->transform()->position({-3, 0, 1});
    auto* sprite = ground->AddComponent<SpriteRenderer>();
    sprite->color = {1, 0, 0};
    sprite->localBounds = Bounds({0, 0, 0}, {2, 2, 0});
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positionCount(2);
    line->SetPosition(0, {2, 0.1f, -2});
    line->SetPosition(1, {6, 0.1f, -2});
    // The width has to spread along z here, where the first test had it along y: -2.2 is 0.2 from
    // the centre and inside, -2.5 is 0.5 from it and outside.
    line->widthMultiplier(0.6f);
    line->startColor = {0, 0, 1};

    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_EQ(At(picture, -3, 1).r, 255) << "the ground sprite, seen from above";
    EXPECT_EQ(At(picture, 4, -2).b, 255) << "on the line";
    EXPECT_EQ(At(picture, 4, -2.2f).b, 255) << "within its width";
    EXPECT_EQ(At(picture, 4, -2.5f).b, 0) << "beside the line";
}

TEST_F(WorldShapePainterTest, AnUntexturedSpriteWithAPixelProgramShowsWhatItMakesOfEachWorldPoint) {
    // Red left of the world's middle, green right of it, at half the painted alpha.
    auto shader = std::make_shared<Shader>("Halves");
    shader->pixelProgram = [](const Material& m, const PixelPlace& at, Color painted) {
        Color c = at.world.x < m.GetFloat("_Middle") ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
        // Half alpha mixes the colour evenly with the black background, which gives about 128; the
        // tolerance of 2 below leaves room for rounding.
        c.a = painted.a / 2;
        return c;
    };
    auto material = std::make_shared<Material>(shader);
    material->SetFloat("_Middle", 1);
    GameObject* go = GameObject::Create("Board");
    go->transform()->position({1, 0, 0});
    go->transform()->rotation(Quaternion::Euler(0, 0, 90));
    auto* sprite = go->AddComponent<SpriteRenderer>();
    // Turned by 90 degrees, the 2 x 6 board spans x -2 to 4 and y -1 to 1. Without the turn, the
    // samples at x -1 and 3 would both miss it.
    sprite->localBounds = Bounds({0, 0, 0}, {2, 6, 0});
    sprite->material = material;

    RgbaImage picture = CanvasRenderer::Render();
    const Color32 left = At(picture, -1, 0), right = At(picture, 3, 0);
    EXPECT_NEAR(left.r, 128, 2);
    EXPECT_EQ(left.g, 0);
    EXPECT_NEAR(right.g, 128, 2);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(At(picture, 3, 1.5f), (Color32{0, 0, 0, 255})) << "turned, the board is 2 high";
}

TEST_F(WorldShapePainterTest, ALinesPointsOutsideItsCountAreIgnoredAndLocalPointsFollowItsObject) {
    GameObject* go = GameObject::Create("Line");
    go->transform()->position({1, 2, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->positionCount(2);
    // With two points the valid indices are 0 and 1. Writes to 2 and -1 are dropped, and reading 5
    // gives zero instead of failing.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    line->SetPosition(1, {1, 0, 0});
    EXPECT_EQ(line->GetPosition(5), (Vector3{0, 0, 0}));
    EXPECT_EQ(line->WorldPositions(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
    // Points now count from the object at (1, 2, 0), so (1, 0, 0) comes out as (2, 2, 0).
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions(), (std::vector<Vector3>{{1, 2, 0}, {2, 2, 0}}));
    line->positionCount(1);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}}));
}

}  // namespace
