// The screen picture of mesh renderers seen through a perspective camera: flat colours lit by how
// they face the camera, nearer faces over farther ones, and the two open halves of a cut. A small
// fixed scene is also compared with a committed reference (see support/reference_image.h).
#include "engine/render/mesh_painter.h"

#include <gtest/gtest.h>

#include "engine/anim/mesh_splitter.h"
#include "engine/core/game_object.h"
#include "engine/core/plane.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "support/reference_image.h"
#include "support/test_meshes.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

const std::string kReference = std::string(WENDRIX_TEST_FIXTURES) + "/render/mesh_scene.png";

// Every test looks from z = -6 towards positive z, so the side of a unit box at the origin that
// faces the camera lies at z = -0.5. That is why most sampled points carry the box's z less half
// its depth.
class MeshPainterTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetResolution(240, 160);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->position({0, 0, -6});
        camera = go->AddComponent<Camera>();
    }
    // Builds a box centred on the given point, with the size applied as scale. Each box gets a
    // material of its own, so colouring one cannot recolour another.
    static GameObject* Box(const std::string& name, Vector3 at, Color color, Vector3 size = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        go->transform()->localScale(size);
        go->AddComponent<MeshFilter>()->mesh = testing_support::MakeCubeMesh();
        auto material = std::make_shared<Material>(name);
        material->color(color);
        go->AddComponent<MeshRenderer>()->material = material;
        return go;
    }
    // The picture pixel over a world point.
    Color32 At(const RgbaImage& picture, Vector3 world) const {
        // Screen points count y upwards from the bottom, while picture rows count down from the
        // top, hence the subtraction: with a height of 160, y = 100 is row 60. The point has to
        // fall inside the picture. Nothing here tests whether something nearer covers it, so the
        // pixel shows the frontmost surface along that line of sight.
        Vector3 s = camera->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(s.x),
                          static_cast<int>(static_cast<float>(Screen::height()) - s.y));
    }
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(MeshPainterTest, AFaceShowsItsMaterialsColourBrightestWhenItFacesTheCamera) {
    Box("Red", {-1.5f, 0, 0}, {1, 0, 0});
    GameObject* turned = Box("Green", {1.5f, 0, 0}, {0, 1, 0});
    turned->transform()->rotation(Quaternion::Euler(0, 60, 0));
    RgbaImage picture = CanvasRenderer::Render();
    const Color32 square = At(picture, {-1.5f, 0, -0.5f});
    EXPECT_GT(square.r, 240);
    EXPECT_EQ(square.g, 0);
    // Turned 60 degrees, the face the camera saw is seen at a slant and lit less.
    const Color32 slanted = At(picture, turned->transform()->TransformPoint({0, 0, -0.5f}));
    EXPECT_EQ(slanted.r, 0);
    EXPECT_GT(slanted.g, 120);
    EXPECT_LT(slanted.g + 15, square.r);
    // The gap is real: the red box ends at x = -1, and the turned one reaches 0.5 cos 60 + 0.5 sin
    // 60, about 0.68, to the left of 1.5, so to about 0.82.
    EXPECT_EQ(At(picture, {0, 0, 0}), (Color32{0, 0, 0, 255})) << "nothing between them";

    turned->layer = 5;
    // The mask holds one bit for each layer. Clearing bit 5 hides the turned box and leaves the
    // other layers shown.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(At(CanvasRenderer::Render(), turned->transform()->position()), (Color32{0, 0, 0, 255}))
        << "a layer the camera does not show is left out";
}

TEST_F(MeshPainterTest, TheNearerFaceCoversTheFartherWhateverTheOrderOfTheObjects) {
    // The near box is made first, so painting in order of creation would lay the blue one over it
    // and fail the checks below.
    Box("Near", {0.3f, 0, -1}, {1, 0, 0});
    Box("Far", {0, 0, 1}, {0, 0, 1}, {3, 3, 1});
    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_GT(At(picture, {0.3f, 0, -1.5f}).r, 200);
    EXPECT_EQ(At(picture, {0.3f, 0, -1.5f}).b, 0);
    EXPECT_GT(At(picture, {-1.2f, 1.2f, 0.5f}).b, 200) << "the far one round the near one";
}

TEST_F(MeshPainterTest, BothHalvesOfACutShowAndAHalfAloneShowsItsInsideThroughTheCut) {
    GameObject* box = Box("Sushi", {-1, 0, 0}, {1, 0.6f, 0.2f}, {1.6f, 1, 1});
    std::vector<GameObject*> halves =
        box->AddComponent<MeshSplitter>()->Split({Plane({1, 0, 0}, {-1, 0, 0})});
    ASSERT_EQ(halves.size(), 2u);
    Step();
    RgbaImage picture = CanvasRenderer::Render();
    EXPECT_GT(At(picture, {-1.4f, 0, -0.5f}).r, 240) << "the left half";
    EXPECT_GT(At(picture, {-0.6f, 0, -0.5f}).r, 240) << "the right half";
    EXPECT_GT(At(picture, {-1, 0, -0.5f}).r, 240) << "no seam between them";

    // The right half gone, the camera (right of the cut) looks through it at the far wall's inside.
    Object::Destroy(halves[0]);
    Step();
    picture = CanvasRenderer::Render();
    EXPECT_GT(At(picture, {-1.4f, 0, -0.5f}).r, 240);
    // The line from the camera to this point passes z = -0.5 at x = -0.9, clear of the remaining
    // half's front, and crosses the cut at about z = 0.14, within the box's depth. It therefore
    // enters through the opening and meets the inner side of the back wall.
    const Color32 inside = At(picture, {-1.05f, 0, 0.45f});
    EXPECT_LT(inside.r, 120) << "the inside is dark";
    // The lower limit tells a dim inner wall from the black background, which would show if faces
    // seen from behind were dropped.
    EXPECT_GT(inside.r, 40);
}

TEST_F(MeshPainterTest, TheScenePictureMatchesTheCommittedReference) {
    camera->transform()->position({0, 1.5f, -6});
    camera->transform()->rotation(Quaternion::Euler(12, 0, 0));
    // The board's top is at -0.6 + 0.1 = -0.5, just where the boxes, each 1 high, have their
    // undersides.
    Box("Board", {0, -0.6f, 0}, {0.72f, 0.52f, 0.32f}, {6, 0.2f, 2});
    GameObject* left = Box("Left", {-1.6f, 0, 0}, {0.98f, 0.55f, 0.38f});
    left->transform()->rotation(Quaternion::Euler(0, 30, 0));
    Box("Middle", {0, 0, 0.4f}, {0.35f, 0.7f, 0.3f}, {0.8f, 1, 1.6f});
    GameObject* cut = Box("Cut", {1.6f, 0, 0}, {0.99f, 0.85f, 0.3f}, {1.4f, 1, 1});
    // The cut is off centre: the box spans 0.9 to 2.3 and is divided at 1.5 into widths of 0.6 and
    // 0.8.
    cut->AddComponent<MeshSplitter>()->Split({Plane({1, 0, 0}, {1.5f, 0, 0})});
    Step();
    testing_support::ExpectMatchesReference(CanvasRenderer::Render(), kReference, "mesh_scene");
}
