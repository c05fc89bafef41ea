// The screen picture of graphics whose meshes were changed by modifiers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/io/application.h"
#include "engine/render/canvas_renderer.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/ui_builders.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// Moves the mesh and gives each vertex a colour of its own (none: the graphic's).
class Reshape : public Component, public IMeshModifier {
  public:
    Vector3 by;
    std::vector<Color32> colors;
    void ModifyMesh(VertexHelper& vh) override {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            v.position += by;
            if (static_cast<size_t>(i) < colors.size()) v.color = colors[static_cast<size_t>(i)];
            vh.SetUIVertex(v, i);
        }
    }
};

class MeshPictureTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetResolution(200, 100);
        canvas = ui_test::MakeCanvas();
    }
    // The pixel at a point relative to the screen's centre (y up).
    static Color32 At(const RgbaImage& picture, int x, int y) { return picture.At(100 + x, 50 - 1 - y); }
    static RgbaImage Draw() {
        Canvas::ForceUpdateCanvases();
        return CanvasRenderer::Render();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(MeshPictureTest, AChangedMeshIsDrawnWhereItsVerticesAreNotWhereItsRectangleIs) {
    Image* image = ui_test::MakeImage("Square", canvas->gameObject(), {40, 40});
    image->gameObject()->AddComponent<Reshape>()->by = {60, 0, 0};
    RgbaImage picture = Draw();
    EXPECT_EQ(At(picture, 0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(picture, 60, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(picture, 60 + 19, 19), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(picture, 60 + 21, 0), (Color32{0, 0, 0, 255}));
}

TEST_F(MeshPictureTest, VertexColoursTintTheGraphicsOwnPictureAcrossEachTriangle) {
    Image* ring = ui_test::MakeImage("Ring", canvas->gameObject(), {80, 80});
    ring->sprite = Resources::Load<Sprite>("UI/Common/Circle");
    ASSERT_TRUE(ring->sprite);
    // Bottom corners blue, top corners red.
    ring->gameObject()->AddComponent<Reshape>()->colors = {
        {0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}};
    RgbaImage picture = Draw();
    Color32 top = At(picture, 0, 36), bottom = At(picture, 0, -36), middle = At(picture, 0, 0);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 40);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 40);
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
    // The sprite's transparent corner stays transparent whatever the vertices' colour.
    EXPECT_EQ(At(picture, 38, 38), (Color32{0, 0, 0, 255}));
}

TEST_F(MeshPictureTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    Image* image = ui_test::MakeImage("Half", canvas->gameObject(), {50, 30});
    image->color = Color(1, 1, 1, 0.5f);
    image->transform()->localRotation(Quaternion::Euler(0, 0, 17));
    image->gameObject()->AddComponent<Reshape>();
    RgbaImage picture = Draw();
    // Inside the rotated rectangle (well clear of its outer edges) every pixel is blended once.
    for (int y = -8; y <= 8; ++y) {
        for (int x = -15; x <= 15; ++x) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            EXPECT_NEAR(At(picture, x, y).r, 128, 1);
        }
    }
}
