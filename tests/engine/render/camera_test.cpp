/*
 * Checks how a camera maps points between world, viewport and screen, and how the list of cameras
 * picks the main one. Most mapping tests set the screen size first, since pixels and aspect derive
 * from it, then feed rows of matching points through all four conversions. Further tests cover
 * degenerate input, the UI camera and a camera drawing into a texture. The list tests enable,
 * disable and destroy cameras in turn, so each expectation builds on the order left by the step
 * before.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/ui/ui_camera.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

class CameraTest : public WorldTest {
  protected:
    Camera* MakeCamera(Vector3 position, const std::string& name = "Camera") {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(position);
        return go->AddComponent<Camera>();
    }
};

// Screen values run up to 1920, where neighbouring floats lie about 0.0001 apart, so a much
// tighter tolerance would fail on rounding alone.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One point in three spaces. Viewport x and y run from 0 to 1 across the camera's rectangle,
// screen x and y are pixels from the bottom left, and z in both is the depth in front of the
// camera in world units.
struct MappingCase {
    const char* what;
    Vector3 world;
    Vector3 viewport;
    Vector3 screen;
};

// Goes both ways for every row. The way back needs the depth in z, since without it a screen point
// stands for a whole line in the world.
void CheckMappings(const Camera* cam, std::initializer_list<MappingCase> cases) {
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
}

}  // namespace

TEST_F(CameraTest, OrthographicCameraMapsTheVisibleBoxOntoTheWholeScreen) {
    Screen::SetResolution(1080, 1920);
    Camera* cam = MakeCamera({0, 0, -10});
    cam->orthographic = true;
    // The size is half the visible height. In the off-screen row x = 5.625 is twice the half
    // width, giving 0.5 + 5.625 / 5.625 = 1.5 and pixel 1620: points outside are not clamped.
    cam->orthographicSize = 5;
    // Half the visible width is 5 * 1080 / 1920 = 2.8125 world units.
    CheckMappings(cam, {
                           {"centre", {0, 0, 0}, {0.5f, 0.5f, 10}, {540, 960, 10}},
                           {"top right corner", {2.8125f, 5, 0}, {1, 1, 10}, {1080, 1920, 10}},
                           {"bottom left, nearer", {-2.8125f, -5, -5}, {0, 0, 5}, {0, 0, 5}},
                           {"off screen", {5.625f, -10, 0}, {1.5f, -0.5f, 10}, {1620, -960, 10}},
                       });
}

TEST_F(CameraTest, ViewportRectConfinesTheCameraToPartOfTheScreen) {
    Screen::SetResolution(1000, 500);
    Camera* cam = MakeCamera({0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // The rectangle is in fractions of the screen: the right half of 1000 x 500 is a square of 500
    // pixels starting at x = 500. With aspect 1, the half width equals the half height of 5.
    cam->rect = Rect(0.5f, 0, 0.5f, 1);
    EXPECT_EQ(cam->pixelRect(), Rect(500, 0, 500, 500));
    EXPECT_EQ(cam->pixelWidth(), 500);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f) << "the aspect is the rect's, not the screen's";
    CheckMappings(cam, {
                           {"right edge", {5, 0, 3}, {1, 0.5f, 3}, {1000, 250, 3}},
                           {"bottom left", {-5, -5, 3}, {0, 0, 3}, {500, 0, 3}},
                       });
    // Pixel 250 lies half a rectangle to the left of its edge: (250 - 500) / 500 = -0.5.
    ExpectNear(cam->ScreenToViewportPoint({250, 250, 0}), {-0.5f, 0.5f, 0});
}

TEST_F(CameraTest, PerspectiveCameraDividesByDistance) {
    Screen::SetResolution(800, 400);
    Camera* cam = MakeCamera({0, 0, 0});
    cam->fieldOfView = 90;  // half the visible height equals the distance
    // The aspect is 2, so at depth 10 the half width is 20 and x = 10 lands at 0.5 + 10 / 40 =
    // 0.75. At twice the depth, twice the offset lands on the same column.
    CheckMappings(cam, {
                           {"on the axis", {0, 0, 10}, {0.5f, 0.5f, 10}, {400, 200, 10}},
                           {"top, three quarters right", {10, 10, 10}, {0.75f, 1, 10}, {600, 400, 10}},
                           {"twice as far", {20, 0, 20}, {0.75f, 0.5f, 20}, {600, 200, 20}},
                       });
}

TEST_F(CameraTest, MappingsFollowTheCamerasRotationAndPosition) {
    Screen::SetResolution(800, 400);
    Camera* cam = MakeCamera({1, 2, 3});
    cam->fieldOfView = 90;
    cam->transform()->eulerAngles({0, 90, 0});  // looks along +X; its right is -Z
    // The second point is 10 ahead and, from z 3 to -7, 10 to the right, which gives the same 0.75
    // as an unturned camera would.
    CheckMappings(cam, {
                           {"ahead", {11, 2, 3}, {0.5f, 0.5f, 10}, {400, 200, 10}},
                           {"ahead and to the right", {11, 2, -7}, {0.75f, 0.5f, 10}, {600, 200, 10}},
                       });
}

TEST_F(CameraTest, PointsOnTheCameraPlaneOrInAnEmptyViewportStayFinite) {
    Screen::SetResolution(800, 400);
    Camera* cam = MakeCamera({0, 0, 0});
    // The depth here is 0, so a plain perspective division would give infinity or NaN.
    Vector3 side = cam->WorldToViewportPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(side.x) && std::isfinite(side.y));
    EXPECT_GT(side.x, 1.2f) << "far off screen, not on it";
    Vector3 eye = cam->WorldToViewportPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(eye.x, 0.5f);
    // The depth is -10, and dividing by it turns the offset to the right into one to the left.
    Vector3 behind = cam->WorldToViewportPoint({10, 0, -10});
    EXPECT_LT(behind.x, 0.5f) << "a point behind the camera comes out mirrored";

    // A rectangle of zero width would put a zero divisor into the viewport conversion; the aspect
    // falls back to 1.
    cam->rect = Rect(0.2f, 0.2f, 0, 0.5f);
    Vector3 v = cam->ScreenToViewportPoint({100, 100, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled first of all, so main has to pass over it for lack of the tag.
    Camera* untagged = MakeCamera({}, "Other");
    Camera* first = MakeCamera({}, "First");
    first->gameObject()->tag = Camera::kMainCameraTag;
    Camera* second = MakeCamera({}, "Second");
    second->gameObject()->tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, first, second}));

    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->enabled(true);
    EXPECT_EQ(Camera::main(), second) << "re-enabled cameras go to the end of the list";
    Object::Destroy(second->gameObject());
    EXPECT_EQ(Camera::main(), first) << "a destroyed camera is gone at once";
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheUICameraIsAnOrthographicCamera) {
    Screen::SetResolution(1080, 1920);
    GameObject* go = GameObject::Create("UICamera");
    auto* cam = go->AddComponent<UICamera>();
    EXPECT_TRUE(cam->orthographic);
    // With 960 as half of a 1920 pixel height, one world unit is one pixel, and the half width is
    // 540.
    cam->orthographicSize = 960;
    go->transform()->position({0, 0, -100});
    ExpectNear(cam->WorldToScreenPoint({540, 960, 0}), {1080, 1920, 100});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 100}), {-540, -960, 0});
}

TEST_F(CameraTest, ACameraDrawingIntoATextureTakesItsSizeAndAnAspectSetStaysUntilReset) {
    Screen::SetResolution(1080, 1920);
    GameObject* go = GameObject::Create("Preview");
    auto* cam = go->AddComponent<Camera>();
    // While a texture is set, sizes and aspect come from it: 300 / 100 = 3, whatever the screen
    // measures.
    cam->targetTexture = RenderTexture::GetTemporary(300, 100, 0, RenderTextureFormat::ARGB32);
    EXPECT_EQ(cam->pixelWidth(), 300);
    EXPECT_EQ(cam->pixelHeight(), 100);
    EXPECT_FLOAT_EQ(cam->aspect(), 3.0f);
    cam->aspect(0.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 3.0f);
    // Without the texture the aspect returns to the screen's, as the reset above left no fixed
    // value in place.
    cam->targetTexture.reset();
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
}
