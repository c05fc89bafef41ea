/*
 * Builds the meshes of images and texts under a canvas that SetUp makes for each test, and
 * compares them vertex by vertex. The tests read a mesh either as a stream of three vertices per
 * triangle through MeshStream, or from what the canvas update leaves in the graphic. Shift
 * modifiers alter the vertices and raise one counter common to them, which SetUp clears, so the
 * last test can tell from it how often a mesh was built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

// With a single Shift on a graphic, one build of its mesh adds exactly one here, even if the mesh
// has no vertices.
int g_modifyCalls = 0;

// Moves every vertex; counts the calls of every instance.
class Shift : public Component, public IMeshModifier {
  public:
    Vector3 by;
    float scaleX = 1;
    void ModifyMesh(VertexHelper& vh) override {
        ++g_modifyCalls;
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            // The whole vertex is read first and only its position replaced, so colour and texture
            // coordinates go back unchanged.
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            // Scaling comes before the offset: x = -50 with scaleX 2 and by.x 10 gives -90, not
            // -80.
            v.position = {v.position.x * scaleX + by.x, v.position.y + by.y, v.position.z};
            vh.SetUIVertex(v, i);
        }
    }
};

std::vector<Vector2> Positions(const std::vector<UIVertex>& stream) {
    std::vector<Vector2> out;
    for (const UIVertex& v : stream)
        out.push_back({v.position.x, v.position.y});
    return out;
}

using ui_test::MeshStream;

class GraphicMeshTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_modifyCalls = 0;
        canvas = ui_test::MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(GraphicMeshTest, AGraphicsOwnMeshIsAQuadWhoseStreamRunsBottomLeftTopLeftTopRightAndBack) {
    Image* image = ui_test::MakeImage("Quad", canvas->gameObject(), {100, 50});
    image->color = Color(1, 0, 0, 0.5f);
    std::vector<UIVertex> stream = MeshStream(*image);
    // The size is centred on the pivot, so 100 x 50 gives corners at ±50 and ±25. The two
    // triangles share the diagonal, which is why bottom left and top right appear twice.
    EXPECT_EQ(Positions(stream),
              (std::vector<Vector2>{{-50, -25}, {-50, 25}, {50, 25}, {50, 25}, {50, -25}, {-50, -25}}));
    std::vector<Vector2> uvs;
    for (const UIVertex& v : stream) {
        uvs.push_back(v.uv0);
        // An alpha of 0.5 is 127.5 of 255 and rounds up to 128.
        EXPECT_EQ(v.color, (Color32{255, 0, 0, 128}));
    }
    EXPECT_EQ(uvs, (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}));
}

TEST_F(GraphicMeshTest, ModifiersChangeTheMeshInComponentOrder) {
    Image* image = ui_test::MakeImage("Quad", canvas->gameObject(), {100, 50});
    auto* doubleWidth = image->gameObject()->AddComponent<Shift>();
    doubleWidth->scaleX = 2;
    image->gameObject()->AddComponent<Shift>()->by = {10, 0, 0};
    // Doubled, then moved: a modifier sees what the one before it made.
    EXPECT_EQ(Positions(MeshStream(*image)).front(), (Vector2{-90, -25}));
    EXPECT_TRUE(image->HasMeshModifier());
    EXPECT_FALSE(ui_test::MakeImage("Plain", canvas->gameObject(), {10, 10})->HasMeshModifier());
}

TEST_F(GraphicMeshTest, ATriangleOfVerticesNotAddedIsRefused) {
    VertexHelper vh;
    vh.AddVert({0, 0, 0}, {}, {});
    vh.AddVert({1, 0, 0}, {}, {});
    // Only vertices 0 and 1 exist yet, so 2 is one past the end, and -1 below tries the lower
    // bound.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(0, 1, -1);
    EXPECT_EQ(vh.currentIndexCount(), 0);
    vh.AddVert({1, 1, 0}, {}, {});
    vh.AddTriangle(0, 1, 2);
    EXPECT_EQ(vh.currentIndexCount(), 3);
    // A stream whose length is not a multiple of three adds its whole triangles only.
    std::vector<UIVertex> stream(7);
    // Seven vertices make two triangles and one left over: 6 indices on top of the 3 already
    // there.
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentIndexCount(), 9);
}

TEST_F(GraphicMeshTest, ATextHasAQuadPerRevealedCharacterThatIsNotASpaceInItsOwnColour) {
    auto* text =
        ui_test::MakeRect("Label", canvas->gameObject(), {400, 100})->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->color = Color(0, 0, 1, 0.5f);
    text->text = "ab <color=#FF0000>c</color>\nd";
    std::vector<UIVertex> stream = MeshStream(*text);
    // The quads are those of a, b, c and d. The space, the line break and the tags give none, so c
    // starts at vertex 12 and d at 18.
    ASSERT_EQ(stream.size(), 4u * 6u);
    EXPECT_EQ(stream[0].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(stream[12].color, (Color32{255, 0, 0, 128})) << "a colour tag keeps the text's alpha";
    // "d" sits a line below "a", and its quad spans its line.
    float lineHeight = text->lineHeight();
    // Each quad's stream begins at its bottom left and goes on to its top left, so entries 0 and
    // 18 compare the lower edges of "a" and "d".
    EXPECT_NEAR(stream[18].position.y, stream[0].position.y - lineHeight, 1e-3f);
    EXPECT_NEAR(stream[1].position.y - stream[0].position.y, lineHeight, 1e-3f);
    // Texture coordinates place each quad within the text's rectangle.
    EXPECT_NEAR(stream[1].uv0.y, 1.0f, 1e-4f) << "the first line starts at the top (upper left alignment)";
    EXPECT_NEAR(stream[0].uv0.x, 0.0f, 1e-4f);

    text->maxVisibleCharacters = 2;
    EXPECT_EQ(MeshStream(*text).size(), 2u * 6u);
}

TEST_F(GraphicMeshTest, TheCanvasUpdateBuildsTheMeshOfMarkedGraphicsOnly) {
    Image* image = ui_test::MakeImage("Quad", canvas->gameObject(), {100, 50});
    image->gameObject()->AddComponent<Shift>();
    Step();
    EXPECT_EQ(g_modifyCalls, 1) << "an enabled graphic is built in the next canvas update";
    EXPECT_EQ(image->mesh().currentVertCount(), 4);
    Step();
    EXPECT_EQ(g_modifyCalls, 1);
    image->SetVerticesDirty();
    image->SetVerticesDirty();
    Step();
    EXPECT_EQ(g_modifyCalls, 2) << "marked twice, built once";
    // The size setter has to mark the graphic by itself, as nothing calls SetVerticesDirty here.
    image->rectTransform()->sizeDelta({80, 50});
    Step();
    EXPECT_EQ(g_modifyCalls, 3) << "a new size builds the mesh again";
    EXPECT_EQ(image->mesh().vertices().front().position.x, -40);

    // The graphic is marked and then destroyed before the update comes, and its pending mark must
    // not lead to another build.
    image->SetVerticesDirty();
    Object::Destroy(image->gameObject());
    Step();
    EXPECT_EQ(g_modifyCalls, 3);
}
