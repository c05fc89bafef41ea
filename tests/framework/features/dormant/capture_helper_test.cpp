/*
 * Checks screen and camera captures by placing plain coloured shapes on a 400 x 300 screen,
 * running a capture coroutine and reading pixels back. Captures finish at the end of a frame, so a
 * test starts the coroutine, steps a frame and only then looks at the file or the callback's
 * arguments. Saved pictures are JPEG and are compared with a tolerance, while textures handed over
 * directly can be compared exactly. Three coordinate systems meet here: canvas units from the
 * centre, screen pixels counted upwards, and picture rows counted from the top. The last tests run
 * two small components that show a capture and draw a QR code.
 */
#include "framework/features/dormant/capture_helper.h"

#include <filesystem>
#include <map>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/features/dormant/capture_helper_tester.h"
#include "framework/features/dormant/qr_code_draw_demo.h"
#include "framework/resources/saves/data_class_handler.h"
#include "framework/resources/files/file_path.h"
#include "support/panel_fixture.h"
#include "support/required_tools.h"
#include "support/shell.h"
#include "support/test_meshes.h"

namespace {

using namespace Velorn;
using engine::Color32;

// Has no behaviour of its own; it only gives the tests a component on which to start coroutines.
struct Runner : engine::Component {};

// Compares channel by channel because JPEG is lossy: (240, 10, 5) still passes for pure red at the
// default tolerance. Alpha is left out, as JPEG stores none.
bool Near(Color32 a, Color32 b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Captures over the UI root's canvas, on a small screen.
class CaptureTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Set after the base fixture has built the UI. The frame stepped below lets the canvas
        // take the new size before a test measures anything.
        engine::Screen::SetResolution(400, 300);
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        StepFrames(1);
    }
    engine::GameObject* CanvasRoot() { return Root()->rootCanvas()->gameObject(); }
    // A plain image of `size` centred `center` from the canvas's centre, in canvas units.
    engine::Image* Patch(engine::Vector2 size, engine::Vector2 center, engine::Color color) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Patch", CanvasRoot());
        auto* rect = engine::AsRectTransform(go);
        rect->sizeDelta(size);
        rect->anchoredPosition(center);
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
    static std::shared_ptr<engine::Texture> ReadJpeg(const std::string& path) {
        auto bytes = engine::FileIo::ReadAll(path);
        // Gives null for a file that cannot be read, so callers check the pointer before they look
        // at pixels.
        return bytes ? engine::Texture::Decode("capture", *bytes) : nullptr;
    }
    // The screen rectangle the canvas's rectangle covers, corners rounded to pixels.
    static engine::Rect ScreenRect(engine::RectTransform* rect) {
        // Corners 0 and 2 lie opposite each other, bottom-left and top-right, so two conversions
        // are enough for the whole rectangle.
        auto corners = rect->GetWorldCorners();
        engine::Vector2 a =
            engine::RectTransformUtility::WorldToScreenPoint(CaptureHelper::uiCamera(), corners[0]);
        engine::Vector2 b =
            engine::RectTransformUtility::WorldToScreenPoint(CaptureHelper::uiCamera(), corners[2]);
        // The size is rounded from the exact difference, not from the rounded corners: 10.4 to
        // 20.6 gives x 10 and width 10, although the right corner rounds to 21.
        return {std::round(a.x), std::round(a.y), std::round(b.x - a.x), std::round(b.y - a.y)};
    }

    Runner* runner = nullptr;
};

TEST_F(CaptureTest, FileNamesAreTheSharedHashOfThePrefixAndTheApplication) {
    std::string folder = CaptureHelper::persistentDataPath4Capture();
    EXPECT_EQ(folder, FilePath::persistentDataPath() + "/Capture/");
    // Nothing was captured yet: asking for the path is enough to have the folder made.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Computed outside this program from the published rule, over "share" + "com.halvane.wendrix".
    EXPECT_EQ(CaptureHelper::GetTextureSavePath("share"), folder + "-36480458.jpg");
    // Ties the name to the hash that the save files use. The fixed number above would also catch a
    // change made to that shared hash.
    EXPECT_EQ(CaptureHelper::GetTextureSavePath("share"),
              folder + std::to_string(DataClassFiles::NameHash("share" + engine::Application::identifier())) +
                  ".jpg");
    // A unit of value 0 ends the text.
    EXPECT_EQ(DataClassFiles::NameHash(std::string("ab\0cd", 5)), 1093630535);
    // The length is passed explicitly, because a string built from the bare literal would already
    // stop at the zero and test nothing.
    EXPECT_EQ(DataClassFiles::NameHash(std::string("a\0b", 3)), DataClassFiles::NameHash("a"));
}

TEST_F(CaptureTest, AScreenRectangleIsSavedAtTheEndOfTheFrameAndAnnounced) {
    engine::Image* red = Patch({200, 120}, {0, 0}, engine::Color::red());
    StepFrames(1);
    engine::Rect patch = ScreenRect(engine::AsRectTransform(red->gameObject()));
    // The capture below starts 10 pixels left of the patch and is 50 wide, so 40 of its columns
    // must fall on the patch.
    ASSERT_GT(patch.width, 40);
    std::vector<std::string> order;
    std::string path;
    OnEvent onEnd = [&](int, const engine::ObjectArray&) {
        // Looks for the file at the moment of the event, which tells whether the event comes
        // before or after the write.
        order.push_back(engine::FileIo::Exists(CaptureHelper::GetTextureSavePath("share"))
                            ? "end after write"
                            : "end before write");
    };
    EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd, onEnd);
    CaptureHelper::CaptureCallBack done = [&](bool ok, std::string p) {
        order.push_back(ok ? "written" : "failed");
        path = p;
    };
    // Starting 10 pixels to the left makes columns 0 to 9 black and 10 to 49 red; columns 3 and 30
    // are sampled below.
    runner->StartCoroutine(CaptureHelper::CaptureScreenTexture(
        "share", static_cast<int>(patch.x) - 10, static_cast<int>(patch.y) + 2, 50, 36, done, true));
    EXPECT_TRUE(order.empty()) << "nothing before the end of the frame";
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"end before write", "written"}));
    EXPECT_EQ(path, CaptureHelper::GetTextureSavePath("share"));
    auto picture = ReadJpeg(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 50);
    EXPECT_EQ(picture->height(), 36);
    EXPECT_TRUE(Near(picture->GetPixel32(30, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture->GetPixel32(3, 30), {0, 0, 0, 255})) << "left of the patch: the black screen";

    // The same prefix names the same file: a second capture replaces it.
    Patch({5000, 5000}, {0, 0}, engine::Color::blue());
    // The blue patch was added later and covers the red one and the whole screen, so a leftover of
    // the first picture would show as red or black.
    runner->StartCoroutine(CaptureHelper::CaptureScreenTexture("share", 0, 0, 50, 40, done, false));
    StepFrames(1);
    EXPECT_EQ(path, CaptureHelper::GetTextureSavePath("share"));
    auto replaced = ReadJpeg(path);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->width(), 50);
    EXPECT_TRUE(Near(replaced->GetPixel32(25, 20), {0, 0, 255, 255}));
    // Two entries came from the first capture and one "written" from the second.
    EXPECT_EQ(order.size(), 3u) << "no end event without sendEvent";
}

TEST_F(CaptureTest, AWriteFailureIsLoggedAndCallsBackWithFalseAndThePath) {
    // Fails only writes of .jpg files, so other files the program saves are not affected.
    engine::FileIo::SetWriteFault([](const std::string& p) { return p.ends_with(".jpg"); });
    // Empty until the callback runs, which keeps "never called" apart from "called with false".
    std::optional<std::pair<bool, std::string>> answer;
    CaptureHelper::CaptureCallBack done = [&](bool ok, std::string p) { answer.emplace(ok, p); };
    runner->StartCoroutine(CaptureHelper::CaptureScreenTexture("broken", 0, 0, 20, 20, done, false));
    StepFrames(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first);
    EXPECT_EQ(answer->second, CaptureHelper::GetTextureSavePath("broken"));
    EXPECT_TRUE(log().Contains("could not be written")) << testing::PrintToString(log().Messages());
}

TEST_F(CaptureTest, TheAreaBetweenTwoNodesIsCapturedAndTheBeginIsAnnouncedAtOnce) {
    engine::Image* patch = Patch({120, 80}, {30, -20}, engine::Color::green());
    auto* rect = engine::AsRectTransform(patch->gameObject());
    // Corner nodes at the patch's bottom-left and top-right.
    auto corner = [&](const char* name, engine::Vector2 anchor) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, patch->gameObject());
        auto* node = engine::AsRectTransform(go);
        // Both anchors on one point and a size of zero pin the node to that corner: (0, 0) is the
        // bottom-left, (1, 1) the top-right, whatever the patch's size.
        node->anchorMin(anchor);
        node->anchorMax(anchor);
        node->sizeDelta({0, 0});
        return node;
    };
    engine::RectTransform* leftBottom = corner("LB", {0, 0});
    engine::RectTransform* topRight = corner("TR", {1, 1});
    StepFrames(1);
    std::vector<std::string> events;
    OnEvent onBegin = [&](int, const engine::ObjectArray&) { events.push_back("begin"); };
    OnEvent onEnd = [&](int, const engine::ObjectArray&) { events.push_back("end"); };
    EventSystem::S()->Register(EngineEventID::OnShareCaptureBegin, onBegin);
    EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd, onEnd);
    std::string path;
    CaptureHelper::CaptureCallBack done = [&](bool ok, std::string p) {
        events.push_back(ok ? "written" : "failed");
        path = p;
    };
    runner->StartCoroutine(CaptureHelper::CaptureAsUITransform("area", leftBottom, topRight, done, true));
    // Already announced inside StartCoroutine, before a frame has passed, so listeners can still
    // change what will be on the screen.
    EXPECT_EQ(events, std::vector<std::string>{"begin"});
    StepFrames(1);
    // The end is announced before the file is written, and the callback comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "written"}));
    engine::Rect area = ScreenRect(rect);
    auto picture = ReadJpeg(path);
    ASSERT_NE(picture, nullptr);
    // One pixel of difference is allowed, as the corners may be rounded differently on the two
    // sides.
    EXPECT_NEAR(picture->width(), area.width, 1);
    EXPECT_NEAR(picture->height(), area.height, 1);
    // The samples lie only a few pixels inside the edges, so a shifted or flipped area would bring
    // in colour from outside the patch.
    for (auto [x, y] :
         {std::pair{3, 3}, {picture->width() - 4, picture->height() - 4}, {picture->width() / 2, 5}})
        EXPECT_TRUE(Near(picture->GetPixel32(x, y), {0, 255, 0, 255})) << x << "," << y;

    log().Clear();
    std::optional<bool> missing;
    CaptureHelper::CaptureCallBack refused = [&](bool ok, std::string) { missing = ok; };
    runner->StartCoroutine(CaptureHelper::CaptureAsUITransform("area", nullptr, topRight, refused, true));
    // Refused without a frame being stepped. An empty optional does not equal false, so this also
    // proves that the callback was called.
    EXPECT_EQ(missing, false);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CaptureAsUITransform needs both corner nodes"));
}

TEST_F(CaptureTest, AScreenRectanglePartlyOffScreenKeepsThePictureInPlace) {
    // The centre is offset by half the size plus a little: the left edge lies at 2500 + 60 - 2500
    // = 60 units right of the canvas's centre, the bottom edge 45 above it. The other edges are
    // far off the screen.
    engine::Image* red = Patch({5000, 5000}, {2500 + 60, 2500 + 45}, engine::Color::red());
    StepFrames(1);
    // The patch's bottom-left corner on the screen; black screen to its left and below it.
    engine::Rect patch = ScreenRect(engine::AsRectTransform(red->gameObject()));
    // Leaves enough black screen beside and below the corner for the samples taken 12 pixels
    // outside it.
    ASSERT_GE(patch.x, 30);
    ASSERT_GE(patch.y, 30);
    // Off the left side, off the bottom, and off both.
    const std::pair<int, int> offScreen[] = {{-20, 0}, {0, -16}, {-20, -16}};
    for (auto [capX, capY] : offScreen) {
        SCOPED_TRACE(::testing::Message() << capX << "," << capY);
        // Reaches from the capture's origin to 40 pixels past the corner. With the corner at x 200
        // and capX -20 the width is 200 + 20 + 40 = 260.
        const int width = static_cast<int>(patch.x) - capX + 40, height = static_cast<int>(patch.y) - capY + 40;
        std::string path;
        CaptureHelper::CaptureCallBack done = [&](bool, std::string p) { path = p; };
        runner->StartCoroutine(CaptureHelper::CaptureScreenTexture("edge", capX, capY, width, height, done, false));
        StepFrames(1);
        auto picture = ReadJpeg(path);
        ASSERT_NE(picture, nullptr);
        // The picture keeps the full requested size, including the part that lies off the screen.
        ASSERT_EQ(picture->width(), width);
        // The picture's pixel over a screen point (rows from the top).
        auto at = [&](float x, float y) {
            // Takes off the capture's origin, then flips the row, since screen y grows upwards.
            // With height 100 and capY -16, screen y 4 is row 99 - 20 = 79.
            return picture->GetPixel32(static_cast<int>(x) - capX, height - 1 - (static_cast<int>(y) - capY));
        };
        EXPECT_TRUE(Near(at(patch.x + 12, patch.y + 12), {255, 0, 0, 255})) << "inside the patch's corner";
        EXPECT_TRUE(Near(at(patch.x - 12, patch.y + 12), {0, 0, 0, 255})) << "left of it";
        EXPECT_TRUE(Near(at(patch.x + 12, patch.y - 12), {0, 0, 0, 255})) << "below it";
        // The part with no screen behind it is filled with white, which sets it apart from the
        // black screen. The sample sits halfway into the strip: x -10 for capX -20.
        if (capX < 0) {
            EXPECT_TRUE(Near(at(capX / 2.0f, patch.y + 12), {255, 255, 255, 255})) << "left of the screen";
        }
        if (capY < 0) {
            EXPECT_TRUE(Near(at(patch.x + 12, capY / 2.0f), {255, 255, 255, 255})) << "below the screen";
        }
    }
}

TEST_F(CaptureTest, ACameraCaptureShowsWhatThatCameraSees) {
    // A world camera 150 pixels a unit, looking at a red box on the left; a white patch of the UI
    // on the right.
    auto* eye = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
    eye->transform()->position({0, 0, -10});
    eye->orthographic = true;
    // Half the view's height in units: 2 units over 300 pixels give 150 pixels a unit.
    eye->orthographicSize = 1;
    auto* box = engine::GameObject::Create("Box")->AddComponent<engine::SpriteRenderer>();
    // 0.8 units left of the middle is 200 - 0.8 x 150 = pixel 80. The width of 0.6 units covers 90
    // pixels, from 35 to 125.
    box->transform()->position({-0.8f, 0, 0});
    box->color = engine::Color::red();
    box->localBounds = engine::Bounds({0, 0, 0}, {0.6f, 0.6f, 0});
    // And a green quad mesh above the box, left of the middle.
    auto* quad = engine::GameObject::Create("Quad");
    // Lands at pixel 200 - 60 = 140 across and 150 - 90 = 60 from the top, the point sampled at
    // the end.
    quad->transform()->position({-0.4f, 0.6f, 0});
    quad->transform()->localScale({0.3f, 0.3f, 0.3f});
    quad->AddComponent<engine::MeshFilter>()->mesh = testing_support::MakeQuadMesh();
    auto green = std::make_shared<engine::Material>("Green");
    green->color(engine::Color::green());
    quad->AddComponent<engine::MeshRenderer>()->material = green;
    engine::Image* patch = Patch({5000, 5000}, {2500, 0}, engine::Color::white());
    StepFrames(1);
    // The patch's left edge must lie near the middle, so that x 320 is on it and x 80 is not.
    ASSERT_GT(ScreenRect(engine::AsRectTransform(patch->gameObject())).x, 150);
    ASSERT_LT(ScreenRect(engine::AsRectTransform(patch->gameObject())).x, 250);

    std::map<std::string, std::shared_ptr<engine::Texture2D>> seen;
    auto capture = [&](engine::Camera* camera, const std::string& name) {
        // The name is copied into the listener, while the map is shared by reference.
        CaptureHelper::CaptureListener listener = [&, name](std::shared_ptr<engine::Texture2D> image,
                                                            std::optional<std::string>) { seen[name] = image; };
        runner->StartCoroutine(CaptureHelper::Capture(camera, false, listener));
        StepFrames(1);
    };
    capture(eye, "world");
    capture(CaptureHelper::uiCamera(), "ui");
    ASSERT_EQ(seen.size(), 2u);
    // Rows from the top: the middle row; the box at x 80, the patch right of the middle.
    const struct {
        const char* camera;
        Color32 box, patch;
    } views[] = {{"world", {255, 0, 0, 255}, {0, 0, 0, 0}}, {"ui", {0, 0, 0, 0}, {255, 255, 255, 255}}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.camera);
        const engine::Texture2D& image = *seen[view.camera];
        EXPECT_EQ(image.width(), 400);
        EXPECT_EQ(image.GetPixel32(80, 150), view.box);
        EXPECT_EQ(image.GetPixel32(320, 150), view.patch);
    }
    const Color32 mesh = seen["world"]->GetPixel32(140, 60);
    EXPECT_EQ(mesh.r, 0);
    // Only a lower bound, because this test does not fix the exact shade of the mesh.
    EXPECT_GT(mesh.g, 60) << "the world camera sees the mesh";
    EXPECT_EQ(seen["ui"]->GetPixel32(140, 60), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(eye->targetTexture, nullptr) << "the camera draws to the screen again";
    // A temporary target that was not given back would be counted here.
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 0);
}

TEST_F(CaptureTest, ACameraCaptureIsScreenSizedAndNamesChangeWithTheFrame) {
    Patch({5000, 5000}, {0, 0}, engine::Color::white());
    engine::Camera* camera = CaptureHelper::uiCamera();
    ASSERT_NE(camera, nullptr);
    std::vector<std::pair<std::shared_ptr<engine::Texture2D>, std::optional<std::string>>> got;
    CaptureHelper::CaptureListener listener = [&](std::shared_ptr<engine::Texture2D> image,
                                                  std::optional<std::string> path) {
        got.emplace_back(image, path);
    };
    // A render target active for reading meanwhile neither changes what is read nor stays detached.
    auto target = engine::RenderTexture::GetTemporary(64, 64, 0, engine::RenderTextureFormat::ARGB32);
    // Left active on purpose: the capture must still read its own 400 x 300 target and then make
    // this one active again.
    engine::RenderTexture::active(target);
    runner->StartCoroutine(CaptureHelper::Capture(camera, true, listener));
    StepFrames(1);
    EXPECT_EQ(engine::RenderTexture::active(), target);
    // Detached before its release, so no returned texture remains the active one.
    engine::RenderTexture::active(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    // The second save happens in a later frame, which is what gives it another name. The third
    // capture asks for no file.
    runner->StartCoroutine(CaptureHelper::Capture(camera, true, listener));
    StepFrames(1);
    runner->StartCoroutine(CaptureHelper::Capture(camera, false, listener));
    StepFrames(1);
    ASSERT_EQ(got.size(), 3u);
    auto& [image, path] = got[0];
    EXPECT_EQ(image->width(), 400);
    EXPECT_EQ(image->height(), 300);
    EXPECT_EQ(image->format(), engine::TextureFormat::RGBA32);
    // Exact comparison works here because this texture was handed over directly and did not pass
    // through JPEG.
    EXPECT_EQ(image->GetPixel32(200, 150), (Color32{255, 255, 255, 255}));
    ASSERT_TRUE(path);
    EXPECT_TRUE(engine::FileIo::Exists(*path));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Success Save Capture to:" + *path));
    ASSERT_TRUE(got[1].second);
    EXPECT_NE(*got[1].second, *path) << "another frame, another name";
    EXPECT_FALSE(got[2].second) << "not saved";

    runner->StartCoroutine(CaptureHelper::Capture(nullptr, true, listener));
    runner->StartCoroutine(CaptureHelper::Capture(camera, true, nullptr));
    // A started capture would deliver within one frame, so two frames are enough to show that
    // neither request did.
    StepFrames(2);
    EXPECT_EQ(got.size(), 3u) << "nothing without a camera or a listener";
}

TEST_F(CaptureTest, TheTesterShowsWhatTheUICameraSees) {
    Patch({5000, 5000}, {0, 0}, engine::Color::yellow());
    StepFrames(1);
    auto* display = engine::GameObject::CreateWith<engine::RectTransform>("Display", CanvasRoot())
                        ->AddComponent<engine::RawImage>();
    auto* holder = engine::GameObject::Create("Tester");
    // Inactive while the tester is added, so its image is set before activation lets it start.
    holder->SetActive(false);
    auto* tester = holder->AddComponent<CaptureHelperTester>();
    tester->m_Image = display;
    holder->SetActive(true);
    StepFrames(1);
    ASSERT_NE(display->texture, nullptr);
    // The width of the screen, which shows that the texture is the capture.
    EXPECT_EQ(display->texture->width(), 400);
}

// The demo draws the code into the bottom-right corner of a canvas the size of its rectangle and
// shows it; the shown screen, captured to JPEG, reads back as the text.
TEST_F(CaptureTest, TheDemoDrawsACodeThatReadsBackFromAScreenCapture) {
    // The code is read back by a separate program, so drawing and reading do not share the same
    // code.
    WENDRIX_REQUIRE_TOOLS("zbarimg");
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Demo", CanvasRoot());
    auto* rect = engine::AsRectTransform(go);
    // Anchors from corner to corner with no extra size stretch the demo over the whole canvas, so
    // the code is visible in a full-screen capture.
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->sizeDelta({0, 0});
    auto* shown = go->AddComponent<engine::RawImage>();
    auto* button =
        engine::GameObject::CreateWith<engine::RectTransform>("Draw", go)->AddComponent<engine::Button>();
    auto* demo = go->AddComponent<QRCodeDrawDemo>();
    demo->QRCode = shown;
    demo->DrawButton = button;
    demo->QRCodeText = "wendrix://demo/42";
    // Four bytes per pixel; the loop sets the first and the fourth, which makes each pixel opaque
    // red.
    std::vector<uint8_t> red(40 * 30 * 4);
    for (size_t i = 0; i < red.size(); i += 4)
        red[i] = red[i + 3] = 255;
    demo->m_TextTest = std::make_shared<engine::Texture>("test", 40, 30, red);
    StepFrames(1);
    button->Press();
    // Checked without a step in between: pressing the button draws at once.
    ASSERT_NE(shown->texture, nullptr);
    int width = static_cast<int>(rect->rect().width), height = static_cast<int>(rect->rect().height);
    EXPECT_EQ(shown->texture->width(), width);
    EXPECT_EQ(shown->texture->height(), height);
    EXPECT_EQ(shown->texture->GetPixel32(10, 10), (Color32{255, 0, 0, 255})) << "test picture top left";
    // The test picture starts at column 10, so the pixel just before it must still be blank
    // canvas.
    EXPECT_EQ(shown->texture->GetPixel32(9, 10), (Color32{255, 255, 255, 255})) << "the canvas around it";
    EXPECT_NE(demo->BarcodeWriter, nullptr);
    EXPECT_EQ(demo->BarcodeWriter->Options.Width, 256);

    std::string path;
    CaptureHelper::CaptureCallBack done = [&](bool, std::string p) { path = p; };
    runner->StartCoroutine(CaptureHelper::CaptureScreenTexture("demo", 0, 0, 400, 300, done, false));
    StepFrames(1);
    // Checked first, because the path becomes part of the command below.
    ASSERT_FALSE(path.empty());
    std::string read = testing_support::RunShell("zbarimg --raw -q '" + path + "' 2>/dev/null");
    // The tool prints the bare text followed by a line break, which belongs to the expected value.
    EXPECT_EQ(read, "wendrix://demo/42\n");

    // A text no code can hold: an error line, and the test picture alone.
    demo->QRCodeText.clear();
    button->Press();
    EXPECT_TRUE(log().Contains("Found empty contents"));
    EXPECT_EQ(shown->texture->GetPixel32(10, 10), (Color32{255, 0, 0, 255}));
    // This corner lies where the code was drawn before. White shows that the canvas was made
    // afresh and the old code did not remain.
    EXPECT_EQ(shown->texture->GetPixel32(width - 20, height - 20), (Color32{255, 255, 255, 255}));
}

}  // namespace
