/*
 * Checks components that change a UI element's mesh, colour or particle materials. The mesh
 * effects run while a graphic builds its mesh, and the tests read the result either as a triangle
 * stream, six vertices to a quad, or from a VertexHelper with shared vertices and indices. The
 * subdividing effect, the sibling fade and the particle mask work from frame updates, so their
 * tests call Step before reading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/effects/dormant/alpha_gradient.h"
#include "framework/ui/effects/dormant/effect_mask.h"
#include "framework/ui/effects/dormant/gradient.h"
#include "framework/ui/effects/dormant/test_mesh_effect.h"
#include "framework/ui/effects/dormant/ui_mesh_modify.h"
#include "support/panel_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

using ui_test::MeshStream;

class MeshEffectsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }
    // The default quad is centred on its own origin and spans (-50, -30) to (50, 30), the numbers
    // the position checks rely on.
    Image* Quad(Vector2 size = {100, 60}) { return ui_test::MakeImage("Quad", canvas->gameObject(), size); }
    Canvas* canvas = nullptr;
};

// The two colours differ in alpha as well, so the gradient check covers all four channels.
constexpr Color32 kTop{255, 128, 0, 255};
constexpr Color32 kBottom{0, 0, 200, 100};

}  // namespace

TEST_F(MeshEffectsTest, UIMeshModifyPinsTheQuadsCornersAndKeepsTheirTextureCoordinates) {
    Image* image = Quad();
    // Any colour other than white will do: it makes visible that the pinned vertices come out
    // white.
    image->color = Color::red();
    auto* modify = image->gameObject()->AddComponent<UIMeshModify>();
    modify->m_BindPos = {{-10, -10, 0}, {0, 40, 0}, {70, 30, 0}};
    std::vector<UIVertex> plain = MeshStream(*image);
    EXPECT_EQ(plain.size(), 6u) << "three positions leave the quad as it is";
    EXPECT_EQ(plain[0].position, (Vector3{-50, -30, 0}));

    modify->m_BindPos.push_back({60, -20, 0});
    VertexHelper vh;
    // Builds into a separate helper because the stream repeats corners; here the quad must still
    // have four shared vertices and two triangles.
    image->BuildMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // Same order as the bound positions: bottom left, top left, top right, bottom right.
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vh.vertices()[static_cast<size_t>(i)].position, modify->m_BindPos[static_cast<size_t>(i)]);
        EXPECT_EQ(vh.vertices()[static_cast<size_t>(i)].uv0, uvs[i]);
        EXPECT_EQ(vh.vertices()[static_cast<size_t>(i)].color, (Color32{255, 255, 255, 255}))
            << "its colour is gone";
    }
}

// An empty text has no vertices, so there are no corners to pin even though all four positions are
// set.
TEST_F(MeshEffectsTest, UIMeshModifyLeavesAMeshSmallerThanAQuadAsItIs) {
    auto* text =
        ui_test::MakeRect("Empty", canvas->gameObject(), {100, 40})->gameObject()->AddComponent<Text>();
    auto* modify = text->gameObject()->AddComponent<UIMeshModify>();
    modify->m_BindPos = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_TRUE(MeshStream(*text).empty());
}

TEST_F(MeshEffectsTest, GradientShadesFromBottomToTopAcrossTheWholeMesh) {
    Image* image = Quad();
    auto* gradient = image->gameObject()->AddComponent<Gradient>();
    gradient->topColor = kTop;
    gradient->bottomColor = kBottom;
    // A plain quad has vertices at its top and bottom edges and nowhere between, so each one has
    // exactly one of the two colours.
    for (const UIVertex& v : MeshStream(*image))
        EXPECT_EQ(v.color, v.position.y > 0 ? kTop : kBottom);

    gradient->enabled(false);
    EXPECT_EQ(MeshStream(*image)[0].color, (Color32{255, 255, 255, 255})) << "only while enabled";
}

TEST_F(MeshEffectsTest, GradientOnATextOfSeveralLinesShadesByTheHeightInTheWholeText) {
    auto* text =
        ui_test::MakeRect("Lines", canvas->gameObject(), {300, 200})->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "ab\ncd";
    auto* gradient = text->gameObject()->AddComponent<Gradient>();
    gradient->topColor = {200, 200, 200, 255};
    gradient->bottomColor = {0, 0, 0, 255};
    std::vector<UIVertex> stream = MeshStream(*text);
    // Four visible characters of six vertices each; the line break adds none. "c" therefore starts
    // at vertex 12.
    ASSERT_EQ(stream.size(), 24u);
    // Stream vertex 0 of "a" is its bottom left: half way down the text, so half way in colour,
    // where shading by line would have given the bottom colour.
    EXPECT_EQ(stream[0].color, (Color32{100, 100, 100, 255}));
    EXPECT_EQ(stream[1].color, gradient->topColor);
    EXPECT_EQ(stream[12].color, gradient->bottomColor) << "\"c\" at the bottom of the second line";
}

// With zero height there is no span from bottom to top to measure a vertex against, so the colours
// must stay white.
TEST_F(MeshEffectsTest, GradientLeavesAFlatMeshAlone) {
    Image* image = Quad({100, 0});
    image->gameObject()->AddComponent<Gradient>();
    for (const UIVertex& v : MeshStream(*image))
        EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
}

// Two columns and three rows cut the 100 x 60 quad into cells of 50 x 20. Stream vertex 2 is the
// far corner of the first cell: (-50 + 50, -30 + 20) = (0, -10), with texture coordinates (1/2,
// 1/3).
TEST_F(MeshEffectsTest, TestMeshEffectSubdividesTheQuadIntoAGridAndRebuildsEveryFrame) {
    Image* image = Quad({100, 60});
    auto* effect = image->gameObject()->AddComponent<TestMeshEffect>();
    effect->m_CountX = 2;
    effect->m_CountY = 3;
    effect->Y = 4;
    std::vector<UIVertex> stream = MeshStream(*image);
    ASSERT_EQ(stream.size(), 2u * 3u * 6u);
    EXPECT_EQ(effect->apex, (Vector3{0, 4, 0}));
    // The first cell: (0, 0), (0, 1), (1, 1), then (1, 1), (1, 0), (0, 0).
    EXPECT_EQ(stream[0].position, (Vector3{-50, -30, 0}));
    EXPECT_EQ(stream[1].position, (Vector3{-50, -10, 0}));
    EXPECT_EQ(stream[2].position, (Vector3{0, -10, 0}));
    EXPECT_EQ(stream[4].position, (Vector3{0, -30, 0}));
    EXPECT_EQ(stream[2].uv0, (Vector2{0.5f, 1.0f / 3}));
    EXPECT_EQ(stream[2].normal, Vector3()) << "all else zero";
    EXPECT_EQ(stream[2].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(stream.back().position, (Vector3{0, 10, 0})) << "the last cell's closing corner";

    Step();
    EXPECT_EQ(image->mesh().currentVertCount(), 36);
    // Changing the field marks nothing as dirty, so the drop from 2 * 3 * 6 = 36 vertices to 1 * 3
    // * 6 = 18 comes from the effect's own rebuild each frame.
    effect->m_CountX = 1;
    Step();
    EXPECT_EQ(image->mesh().currentVertCount(), 18) << "rebuilt without being asked";
    effect->m_CountX = 0;
    Step();
    EXPECT_EQ(image->mesh().currentVertCount(), 0) << "no columns: no cells, not a division by zero";
}

// In these cases the alpha is 1 minus the step times the distance from the end of the list, held
// at 0.2 or above. With five siblings and a step of 0.2 the first would get 1 - 5 * 0.2 = 0 and is
// raised to 0.2, while the last gets 0.8.
TEST_F(MeshEffectsTest, AlphaGradientFadesEarlierSiblingsByAStepNeverBelowAFifth) {
    struct Case {
        int siblings;
        float maxStep;
        std::vector<float> alphas;
    };
    for (const Case& c : {Case{5, 0.2f, {0.2f, 0.2f, 0.4f, 0.6f, 0.8f}}, Case{3, 0.1f, {0.7f, 0.8f, 0.9f}},
                          Case{2, 0.2f, {0.6f, 0.8f}}}) {
        SCOPED_TRACE(c.siblings);
        GameObject* list = ui_test::MakeRect("List", canvas->gameObject(), {100, 100})->gameObject();
        std::vector<Image*> items;
        for (int i = 0; i < c.siblings; ++i) {
            Image* item = ui_test::MakeImage("Item", list, {10, 10});
            item->color = Color(0.1f, 0.2f, 0.3f, 1);
            item->gameObject()->AddComponent<AlphaGradient>()->m_MaxStep = c.maxStep;
            items.push_back(item);
        }
        // Runs once the list is complete, because each alpha depends on how many siblings follow.
        Step();
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_NEAR(items[i]->color.a, c.alphas[i], 1e-5f) << i;
            // The fade changes alpha and must leave the item's own colour as it was.
            EXPECT_EQ(items[i]->color.b, 0.3f);
        }
        Object::Destroy(list);
        Step();
    }
}

class EffectMaskTest : public testing_support::PanelTest {};

TEST_F(EffectMaskTest, TheRectangleInTheRootCanvasGoesToTheActiveParticleEffectsMaterials) {
    auto* holder = AsRectTransform(GameObject::CreateWith<RectTransform>("Holder", Root()->panelRoot()));
    holder->sizeDelta({100, 50});
    holder->anchoredPosition({30, 40});
    auto* mask = holder->gameObject()->AddComponent<EffectMask>();
    // Each effect gets its own material, so a value written for one cannot show up on another.
    auto make = [&](const std::string& name, bool withMaterial) {
        auto* ps = GameObject::Create(name, holder->gameObject())->AddComponent<ParticleSystem>();
        if (withMaterial) ps->renderer()->material = std::make_shared<Material>(name);
        return ps;
    };
    ParticleSystem* shown = make("Shown", true);
    ParticleSystem* hidden = make("Hidden", true);
    hidden->gameObject()->SetActive(false);
    // An effect without a material must be passed over without stopping the update of the others.
    make("Bare", false);
    Step();
    EXPECT_NEAR(mask->minX, -20, 1e-3f);
    EXPECT_NEAR(mask->minY, 15, 1e-3f);
    EXPECT_NEAR(mask->maxX, 80, 1e-3f);
    EXPECT_NEAR(mask->maxY, 65, 1e-3f);
    Material* m = shown->renderer()->material.get();
    EXPECT_NEAR(m->GetFloat("_MinX"), -0.2f, 1e-5f);
    EXPECT_NEAR(m->GetFloat("_MinY"), 0.15f, 1e-5f);
    EXPECT_NEAR(m->GetFloat("_MaxX"), 0.8f, 1e-5f);
    EXPECT_NEAR(m->GetFloat("_MaxY"), 0.65f, 1e-5f);
    EXPECT_FALSE(hidden->renderer()->material->HasProperty("_MinX"));
}
